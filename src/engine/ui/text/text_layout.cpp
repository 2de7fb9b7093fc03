/*
 * Takes a text all the way to glyphs, pictures and caret positions in a box. The constructor
 * parses and shapes it once, then tries font sizes on the same cells, which are in ems and so fit
 * any size. Placing the lines turns ems into the units of the box, so `fontSize` has to be set
 * before PlaceLine runs. CaretAt and OffsetAt search the carets stored on the way.
 */
#include "engine/ui/text/text_layout.h"

#include "engine/core/unicode.h"
#include "engine/ui/text/line_breaking.h"

namespace engine {
namespace {

/// In ems. Rounding must not wrap a text in a box made to its own measure.
constexpr float kWidthTolerance = 0.005f;
/// In ems. The air above and below the letters may stick out of the box.
constexpr float kHeightTolerance = 0.15f;
// Each step halves the range: between 16 and 32, eight of them come within 0.0625 of the limit.
constexpr int kShrinkSteps = 8;

// Shaping gives a picture an advance of 1.28, so 0.06 em stays free on either side.
constexpr float kPictureSize = 1.16f;
constexpr float kCapitalMiddle = 0.36f;
constexpr float kBoldThickening = 0.014f;

/// A shaped text tried at one font size.
struct Fitting {
  Fitting(std::span<const TextCell> cells, const TextStyle& style, Vec2 box, float size)
      : size(size) {
    const Vec2 room = box / size + Vec2(kWidthTolerance, kHeightTolerance);
    text = BreakLines(cells, style, style.wrap ? room.x : kInfinity);
    // An empty text still has a line with a height, but must not count as too tall for a small
    // box.
    overflows = !cells.empty() && (text.size.x > room.x || text.size.y > room.y);
  }

  // A split word counts as a bad fit even when everything is inside the box, so the text shrinks
  // before it breaks a word.
  bool IsGood() const { return !overflows && !text.splitsWord; }

  float size;
  TextLines text;
  bool overflows;
};

Fitting ShrinkToFit(std::span<const TextCell> cells, const TextStyle& style, Vec2 box) {
  Fitting best(cells, style, box, style.size);
  if (best.IsGood() || style.minSize <= 0 || style.minSize >= style.size) return best;

  // From here on `best` is the smallest size or one that fits, and `tooLarge` is one that does
  // not. If even the smallest size is no good, the loop is skipped and that size is used anyway.
  best = Fitting(cells, style, box, style.minSize);
  float tooLarge = style.size;
  for (int step = 0; step < kShrinkSteps && best.IsGood(); ++step) {
    Fitting middle(cells, style, box, (best.size + tooLarge) / 2);
    if (middle.IsGood()) {
      best = std::move(middle);
    } else {
      tooLarge = middle.size;
    }
  }
  return best;
}

float Gap(float value, float from, float to) { return std::max({from - value, value - to, 0.0f}); }

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box) {
  // Written this way round to catch NaN too. The layout then has no carets, which is why CaretAt
  // and OffsetAt test for that.
  if (!(style.size > 0)) return;
  const std::vector<TextCell> cells = ShapeText(ParseRichText(text, style), style.font);
  const Fitting fitting = ShrinkToFit(cells, style, box);
  fontSize = fitting.size;
  overflows = fitting.overflows;
  lineCount = static_cast<int>(fitting.text.lines.size());

  const Vec2 size = fitting.text.size * fontSize;
  // With a bool vector, mix picks one side or the other without arithmetic, so infinity cannot
  // turn into NaN. An infinite side becomes the text's own size, which leaves no space to share
  // out.
  const Vec2 room = glm::mix(box, size, glm::isinf(box));
  // Negative for a text that is too tall: 120 in a room of 100, in the middle, starts at -10 and
  // sticks out evenly.
  const float top = (room.y - size.y) * ShareBefore(style.verticalAlign);
  bounds = {{kInfinity, top}, {-kInfinity, top + size.y}};
  for (const TextLine& line : fitting.text.lines) {
    // The first cell decides for its whole line, so an align tag further along takes effect from
    // the next line.
    const TextAlign align = line.begin < line.end ? cells[line.begin].format.align : style.align;
    const float left = (room.x - line.width * fontSize) * ShareBefore(align);
    bounds.min.x = std::min(bounds.min.x, left);
    bounds.max.x = std::max(bounds.max.x, left + line.width * fontSize);
    PlaceLine(cells, line, {left, top + line.baseline * fontSize}, style.font);
  }
  // The last caret is the one after all cells. It belongs at the end of the source, past any
  // closing tags.
  carets.back().offset = text.size();
}

void TextLayout::PlaceLine(std::span<const TextCell> cells, const TextLine& line, Vec2 origin,
                           Font font) {
  float pen = 0;
  const auto addCaret = [&](size_t offset) {
    carets.push_back({offset,
                      {origin + Vec2(pen, -line.ascent) * fontSize,
                       origin + Vec2(pen, line.descent) * fontSize}});
  };
  for (const TextCell& cell : cells.subspan(line.begin, line.end - line.begin)) {
    addCaret(cell.offset);
    PlaceCell(cell, origin + Vec2(pen * fontSize, 0), font);
    pen = AdvancePen(pen, cell);
  }
  // After a final line break the end caret belongs to the empty line that follows, not to this one
  // as well.
  const bool isBroken =
      line.begin < line.end && cells[line.end - 1].kind == TextCell::Kind::LineBreak;
  if (line.end == cells.size() && !isBroken) addCaret(std::string::npos);
}

void TextLayout::PlaceCell(const TextCell& cell, Vec2 pen, Font font) {
  const float size = fontSize * cell.format.scale;
  if (cell.kind == TextCell::Kind::Picture) {
    // The advance already includes the cell's scale, so it is multiplied by `fontSize` and not by
    // `size`. Y points down, so the minus lifts the centre above the baseline.
    const Vec2 center = pen + Vec2(cell.advance * fontSize / 2, -kCapitalMiddle * size);
    pictures.push_back({cell.sprite, Rect::Around(center, Vec2(kPictureSize * size))});
  }
  const float thickening = cell.format.bold && font == Font::Heading ? kBoldThickening : 0;
  for (const ShapedGlyph& glyph : cell.glyphs) {
    glyphs.push_back(
        {cell.typeface, glyph.id, pen + glyph.offset * size, size, thickening, cell.format.color});
  }
}

Rect TextLayout::CaretAt(size_t offset) const {
  if (carets.empty()) return {};
  // An offset inside a tag or a character of several bytes gets the next caret.
  const auto found = std::ranges::lower_bound(carets, offset, {}, &Caret::offset);
  return found == carets.end() ? carets.back().line : found->line;
}

size_t TextLayout::OffsetAt(Vec2 point) const {
  if (carets.empty()) return 0;
  return std::ranges::min(carets, {},
                          [&](const Caret& caret) {
                            // Pairs compare their first halves first, so the nearest line wins
                            // before the nearest caret along it.
                            return std::pair(Gap(point.y, caret.line.min.y, caret.line.max.y),
                                             std::abs(point.x - caret.line.min.x));
                          })
      .offset;
}

std::string StripTags(std::string_view text) {
  std::string plain;
  for (const TextToken& token : ParseRichText(text, {})) {
    if (token.kind == TextToken::Kind::Space) plain += ' ';
    if (token.kind == TextToken::Kind::Character && !IsPrivateUse(token.character)) {
      plain += unicode::Encode(token.character);
    }
  }
  return plain;
}

}  // namespace engine
