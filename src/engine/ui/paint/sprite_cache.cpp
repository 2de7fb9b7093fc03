/*
 * Renders sprites on demand at fixed sizes and keeps them in an atlas. Get picks the size and
 * calls Build on a miss; Trim drops regions and pages together, because a region that stayed would
 * refer to a cleared page.
 */
#include "engine/ui/paint/sprite_cache.h"

#include <array>

#include "engine/ui/sprite/sprite_source.h"

namespace engine {
namespace {

/// The largest leaves room for four on a page.
constexpr std::array kSides{16, 24, 32, 44, 60, 84, 120, 168, 250, 336, 508};
constexpr size_t kMostPages = 12;

}  // namespace

AtlasRegion SpriteCache::Get(const Sprite& sprite, Vec2 shownPixels) {
  const float wanted = std::max(shownPixels.x, shownPixels.y);
  // The search leaves out the last side, so that it is the answer when none is large enough: 90
  // gives 120, and 600 gives 508.
  const int side = *std::lower_bound(kSides.begin(), kSides.end() - 1, wanted);
  AtlasRegion& region = regions[sprite.Source()][side];
  if (!region.page) region = Build(*sprite.Source(), side);
  return region;
}

void SpriteCache::Trim() {
  if (atlas.PageCount() <= kMostPages) return;
  regions.clear();
  atlas.Clear();
}

AtlasRegion SpriteCache::Build(const SpriteSource& source, int longerSide) {
  const Vec2 shape(source.Aspect(), 1);
  const Vec2 exact = shape / std::max(shape.x, shape.y) * static_cast<float>(longerSide);
  const PixelSize size = glm::max(PixelSize(glm::round(exact)), 1);
  const Picture picture = source.Render(size);

  // The edge pixels are repeated all round, so that filtering never reaches another sprite.
  Bytes texels;
  for (int y = -1; y <= size.y; ++y) {
    for (int x = -1; x <= size.x; ++x) {
      const Vec4 pixel = picture.At(std::clamp(x, 0, size.x - 1), std::clamp(y, 0, size.y - 1));
      const glm::u8vec4 bytes = ToBytes(pixel);
      texels.insert(texels.end(), {bytes.r, bytes.g, bytes.b, bytes.a});
    }
  }
  AtlasRegion region = atlas.Add(size + 2, std::move(texels));
  // Moves the corners to the centres of the repeated edge texels: 120 pixels are stored as 122
  // texels and shown from 0.5 to 121.5.
  region.uv = region.uv.Expanded(-0.5f / AtlasPage::kSide);
  return region;
}

}  // namespace engine
