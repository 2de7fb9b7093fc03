/*
 * Cuts a text's cells into lines greedily, then stacks the lines to find their baselines and the
 * size of the whole. BreakLines calls FillLine until the cells run out, each line starting where
 * the one before it ended. StackLines runs last, because a baseline depends on the line above.
 * Lines refer to their cells by index, so they are of use only with the same cells.
 */
#include "engine/ui/text/line_breaking.h"

namespace engine {
namespace {

using Kind = TextCell::Kind;

constexpr float kTabWidth = 2;

/// Chosen rather than read from the fonts, so that capitals and digits sit in the middle of a line.
struct LineMetrics {
  float ascent;
  float descent;
};
constexpr LineMetrics kHeadingMetrics{0.92f, 0.2f};
constexpr LineMetrics kBodyMetrics{0.98f, 0.26f};

bool IsInk(const TextCell& cell) { return cell.kind == Kind::Glyphs || cell.kind == Kind::Picture; }

/// Takes as many cells as fit, from `begin` on.
TextLine FillLine(std::span<const TextCell> cells, size_t begin, float maxWidth, bool& splitsWord) {
  TextLine line{.begin = begin, .end = begin};
  std::optional<TextLine> atLastBreak;
  for (float pen = 0; line.end < cells.size();) {
    const TextCell& cell = cells[line.end];
    pen = AdvancePen(pen, cell);
    // `line` does not count this cell yet, so returning it leaves the cell to the next line. The
    // first thing that shows is taken however wide it is, so a line never comes back without
    // cells.
    if (IsInk(cell) && line.width > 0) {
      if (cell.mayStartLine) atLastBreak = line;
      if (pen > maxWidth && atLastBreak) return *atLastBreak;
      // With no earlier place to break, cells under "nobr" run past the width rather than split.
      if (pen > maxWidth && !cell.format.noBreak) {
        splitsWord = true;
        return line;
      }
    }
    ++line.end;
    if (IsInk(cell)) line.width = pen;
    if (cell.kind == Kind::LineBreak) break;
  }
  return line;
}

/// The size of the largest thing that shows on the line, or of its line break when nothing does.
float ScaleOf(std::span<const TextCell> cells) {
  float largest = 0;
  for (const TextCell& cell : cells) {
    if (IsInk(cell)) largest = std::max(largest, cell.format.scale);
  }
  if (largest > 0) return largest;
  return cells.empty() ? 1 : cells.back().format.scale;
}

void StackLines(std::span<const TextCell> cells, const TextStyle& style, TextLines& text) {
  const LineMetrics metrics = style.font == Font::Heading ? kHeadingMetrics : kBodyMetrics;
  const TextLine* above = nullptr;
  for (TextLine& line : text.lines) {
    const float scale = ScaleOf(cells.subspan(line.begin, line.end - line.begin));
    line.ascent = metrics.ascent * scale;
    line.descent = metrics.descent * scale;
    line.baseline = line.ascent;
    if (above) {
      const float natural = (above->descent + line.ascent) * style.lineSpacing;
      // A line height from a tag replaces the natural distance, and the style's spacing with it.
      // The line above has at least one cell, since only the last line can be empty.
      line.baseline = above->baseline + cells[above->end - 1].format.lineHeight.value_or(natural);
    }
    text.size = glm::max(text.size, Vec2(line.width, line.baseline + line.descent));
    above = &line;
  }
}

}  // namespace

float AdvancePen(float pen, const TextCell& cell) {
  if (cell.kind != Kind::Tab) return pen + cell.advance;
  // A pen already on a tab stop moves on to the next one: 2 goes to 4, and so does 3.1.
  return (std::floor(pen / kTabWidth) + 1) * kTabWidth;
}

TextLines BreakLines(std::span<const TextCell> cells, const TextStyle& style, float maxWidth) {
  TextLines text;
  for (size_t next = 0; next < cells.size(); next = text.lines.back().end) {
    text.lines.push_back(FillLine(cells, next, maxWidth, text.splitsWord));
  }
  if (cells.empty() || cells.back().kind == Kind::LineBreak) {
    text.lines.push_back({.begin = cells.size(), .end = cells.size()});
  }
  StackLines(cells, style, text);
  return text;
}

}  // namespace engine
