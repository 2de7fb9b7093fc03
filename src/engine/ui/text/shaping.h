#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/typeface.h"

namespace engine {

/// The smallest piece of a shaped text: no line break or caret falls inside one. Lengths are in
/// ems of the whole text, so that shrinking it needs no new shaping.
struct TextCell {
  enum class Kind { Glyphs, Picture, Blank, Tab, LineBreak };

  Kind kind = Kind::Blank;
  float advance = 0;
  /// A line may start with this cell.
  bool mayStartLine = false;
  size_t offset = 0;
  TextFormat format;

  const Typeface* typeface = nullptr;
  /// Each offset is from the cell's origin, before the format's scale.
  std::vector<ShapedGlyph> glyphs;
  /// The name of a picture's sprite.
  std::string sprite;
};

/// Finds a typeface or a picture for every character, and where lines may break.
std::vector<TextCell> ShapeText(std::span<const TextToken> tokens, Font font);

}  // namespace engine
