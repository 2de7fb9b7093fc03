/*
 * Packs small images into square pages, shelf by shelf. Add reserves room on the first page that
 * has some and queues the pixels there. GetTexture creates the texture when first asked and
 * uploads the queue, so packing alone touches no texture.
 */
#include "engine/ui/paint/atlas.h"

namespace engine {

std::optional<PixelRect> AtlasPage::Reserve(PixelSize size) {
  auto shelf = std::ranges::find_if(shelves, [&](const Shelf& row) {
    // A shelf 40 high takes images from 30 to 40 high, so at most a quarter of its height is
    // wasted under each.
    return size.y <= row.height && size.y * 4 >= row.height * 3 && row.usedWidth + size.x <= kSide;
  });
  if (shelf == shelves.end()) {
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + size.y > kSide) return std::nullopt;
    shelf = shelves.insert(shelves.end(), {top, size.y});
  }
  const PixelRect area{shelf->usedWidth, shelf->top, size.x, size.y};
  shelf->usedWidth += size.x;
  return area;
}

void AtlasPage::Write(PixelRect area, Bytes pixels) {
  waiting.push_back({area, std::move(pixels)});
}

const gpu::Texture& AtlasPage::GetTexture() {
  if (!texture) texture.emplace(PixelSize(kSide), format);
  for (const Upload& upload : waiting) texture->Upload(upload.area, upload.pixels);
  waiting.clear();
  return *texture;
}

AtlasRegion Atlas::Add(PixelSize size, Bytes pixels) {
  // The loop ends only when a page accepts the image, which is why it must fit on an empty one.
  for (size_t i = 0;; ++i) {
    AtlasPage& page = i < pages.size() ? pages[i] : pages.emplace_back(format);
    const std::optional<PixelRect> area = page.Reserve(size);
    if (!area) continue;
    page.Write(*area, std::move(pixels));
    // An image 10 pixels wide at x = 0 gets u from 0.5 / 1024 to 9.5 / 1024.
    const Rect centers = Rect::FromSize(Vec2(area->x, area->y), Vec2(size)).Expanded(-0.5f);
    return {&page, {centers.min / Vec2(AtlasPage::kSide), centers.max / Vec2(AtlasPage::kSide)}};
  }
}

}  // namespace engine
