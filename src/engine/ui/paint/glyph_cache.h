#pragma once

#include <map>
#include <tuple>

#include "engine/ui/paint/atlas.h"

namespace engine {

class Typeface;

/// Glyphs as distance fields (in ems, positive inside), which stay sharp at any scale and give
/// outlines of any width.
class GlyphCache {
 public:
  /// In ems, how far from a glyph's edge its field is known.
  static constexpr float kReach = 0.25f;

  struct Entry {
    /// Without a page for a glyph that shows nothing.
    AtlasRegion region;
    /// What the region covers, in ems from the glyph's origin.
    Rect field;
    Rect ink;
  };

  const Entry& Get(const Typeface& typeface, unsigned glyph, float pixelsPerEm);
  /// Forgets everything if it has grown too large. Call it between frames.
  void Trim();

 private:
  Entry Build(const Typeface& typeface, unsigned glyph, float texelsPerEm);

  /// With one byte a texel, the edges of large letters look grainy.
  Atlas atlas{gpu::Texture::Format::HalfFloat};
  std::map<std::tuple<const Typeface*, unsigned, float>, Entry> entries;
};

}  // namespace engine
