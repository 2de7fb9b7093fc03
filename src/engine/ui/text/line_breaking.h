#pragma once

#include <span>
#include <vector>

#include "engine/ui/text/shaping.h"

namespace engine {

/// Lengths are in ems of the whole text.
struct TextLine {
  /// The range of its cells, with the blanks and the line break that end it.
  size_t begin = 0;
  size_t end = 0;
  /// Without the blanks that end it.
  float width = 0;
  float ascent = 0;
  float descent = 0;
  /// From the top of the text.
  float baseline = 0;
};

struct TextLines {
  /// Never empty: a text without cells has one line.
  std::vector<TextLine> lines;
  Vec2 size{0};
  /// A word was too long for a line of its own.
  bool splitsWord = false;
};

TextLines BreakLines(std::span<const TextCell> cells, const TextStyle& style, float maxWidth);

/// Where the pen is after a cell that starts at `pen` along its line.
float AdvancePen(float pen, const TextCell& cell);

}  // namespace engine
