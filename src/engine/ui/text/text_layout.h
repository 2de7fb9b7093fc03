#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/ui/text/text_style.h"

namespace engine {

class Typeface;
struct TextCell;
struct TextLine;

struct PlacedGlyph {
  const Typeface* typeface;
  unsigned id;
  /// On the baseline.
  Vec2 origin;
  float size;
  /// How far its edges move outwards, in ems: bold for a font that has no bolder weight.
  float thickening;
  std::optional<Color> color;
};

/// An icon or emoji among the glyphs.
struct PlacedPicture {
  std::string sprite;
  Rect rect;
};

/// A text shaped, wrapped and aligned in a box, measured from the box's top left corner with Y
/// down. It needs no OpenGL and accepts any bytes. Keep it for as long as the text is unchanged.
class TextLayout {
 public:
  TextLayout() = default;
  /// An infinite side of the box does not limit the text, which then starts at 0 on that axis.
  TextLayout(std::string_view text, const TextStyle& style, Vec2 box = Vec2(kInfinity));

  /// The room that the text takes. A box of this size holds it without wrapping it further.
  Vec2 Size() const { return bounds.Size(); }
  /// Where in the box it lies.
  const Rect& Extent() const { return bounds; }
  /// The size after shrinking.
  float FontSize() const { return fontSize; }
  int LineCount() const { return lineCount; }
  /// True when it sticks out of the box even at its smallest size.
  bool Overflows() const { return overflows; }

  /// The line, of no width, that a caret before the byte at `offset` takes.
  Rect CaretAt(size_t offset) const;
  /// The byte offset of the caret position nearest to `point`.
  size_t OffsetAt(Vec2 point) const;

  std::span<const PlacedGlyph> Glyphs() const { return glyphs; }
  std::span<const PlacedPicture> Pictures() const { return pictures; }

 private:
  struct Caret {
    size_t offset;
    Rect line;
  };

  void PlaceLine(std::span<const TextCell> cells, const TextLine& line, Vec2 origin, Font font);
  void PlaceCell(const TextCell& cell, Vec2 pen, Font font);

  std::vector<PlacedGlyph> glyphs;
  std::vector<PlacedPicture> pictures;
  /// In rising order of their offsets.
  std::vector<Caret> carets;
  Rect bounds;
  float fontSize = 0;
  int lineCount = 0;
  bool overflows = false;
};

/// What a reader sees of a rich text: without its tags and icons, and with "\n" for a line break.
std::string StripTags(std::string_view text);

}  // namespace engine
