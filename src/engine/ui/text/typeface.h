#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/raster/picture.h"
#include "engine/ui/raster/vector_path.h"

namespace engine {

/// A glyph as the shaper placed it. Lengths are in ems, with Y down.
struct ShapedGlyph {
  unsigned id;
  /// The index of the first character that it stands for.
  size_t character;
  Vec2 offset;
  float advance;
};

/// One font file. A file that cannot be read gives a typeface without any glyph.
class Typeface {
 public:
  Typeface(const std::string& file, int index);
  Typeface(Typeface&& other) noexcept;
  ~Typeface();

  bool Has(char32_t character) const;
  /// 0 when there is no such glyph.
  unsigned GlyphNamed(const std::string& name) const;

  /// The glyphs from left to right, so in falling character order for a right-to-left script.
  std::vector<ShapedGlyph> Shape(std::u32string_view characters) const;

  /// In ems from the glyph's origin on the baseline.
  VectorPath OutlineOf(unsigned glyph) const;
  /// The picture of a colour glyph; without pixels for any other.
  Picture PictureOf(unsigned glyph) const;

 private:
  struct Handles;

  std::unique_ptr<Handles> handles;
};

}  // namespace engine
