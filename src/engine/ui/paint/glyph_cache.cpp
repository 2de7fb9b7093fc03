/*
 * Turns glyph outlines into distance fields on first use and keeps them in an atlas. Get picks one
 * of two resolutions and looks the glyph up, Build makes what is not there yet, and Trim drops
 * entries and pages together. References and regions handed out before a Trim that clears must not
 * be used after it.
 */
#include "engine/ui/paint/glyph_cache.h"

#include <array>
#include <bit>

#include <glm/gtc/packing.hpp>

#include "engine/ui/text/typeface.h"

namespace engine {
namespace {

constexpr float kCoarseTexelsPerEm = 44;
constexpr float kFineTexelsPerEm = 96;
constexpr float kLargestCoarsePixelsPerEm = 72;
constexpr size_t kMostPages = 6;

}  // namespace

const GlyphCache::Entry& GlyphCache::Get(const Typeface& typeface, unsigned glyph,
                                         float pixelsPerEm) {
  const float texelsPerEm =
      pixelsPerEm > kLargestCoarsePixelsPerEm ? kFineTexelsPerEm : kCoarseTexelsPerEm;
  // The size is part of the key: text at 72 pixels per em uses the 44-texel field, at 73 the
  // 96-texel one, and both can be cached at once.
  const auto [found, isNew] = entries.try_emplace({&typeface, glyph, texelsPerEm});
  if (isNew) found->second = Build(typeface, glyph, texelsPerEm);
  return found->second;
}

void GlyphCache::Trim() {
  if (atlas.PageCount() <= kMostPages) return;
  // Entries point into the atlas pages, so neither may be cleared without the other.
  entries.clear();
  atlas.Clear();
}

GlyphCache::Entry GlyphCache::Build(const Typeface& typeface, unsigned glyph, float texelsPerEm) {
  const VectorPath outline = typeface.OutlineOf(glyph);
  const Rect ink = outline.Extent();
  // Rounding the corner down and the size up gives whole texels that still hold the ink and its
  // margin. At 44 texels per em the margin is 11 texels.
  const Vec2 corner = glm::floor((ink.min - kReach) * texelsPerEm);
  const Vec2 size = glm::ceil((ink.max + kReach) * texelsPerEm) - corner;
  // The empty entry is cached too, so a space is not built again at each use.
  if (ink.IsEmpty() || std::max(size.x, size.y) > AtlasPage::kSide) return {};

  const float reach = kReach * texelsPerEm;
  const VectorPath placed =
      outline.Transformed(Transform2D::Compose(-corner, 0, Vec2(texelsPerEm)));
  Bytes texels;
  for (const float distance : placed.SignedDistances(PixelSize(size), reach)) {
    // Stored in ems rather than texels, so both resolutions read alike; each half float takes two
    // bytes.
    const auto half =
        std::bit_cast<std::array<std::uint8_t, 2>>(glm::packHalf1x16(distance / texelsPerEm));
    texels.insert(texels.end(), half.begin(), half.end());
  }
  // Inset by half a texel just as the atlas insets its uv, so that field and region match corner
  // for corner.
  const Rect centers = Rect::FromSize(corner, size).Expanded(-0.5f);
  return {atlas.Add(PixelSize(size), std::move(texels)),
          {centers.min / texelsPerEm, centers.max / texelsPerEm},
          ink};
}

}  // namespace engine
