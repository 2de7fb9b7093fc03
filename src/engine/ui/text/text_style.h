#pragma once

namespace engine {

enum class Font {
  /// Dosis ExtraBold, for headings and numbers.
  Heading,
  /// Lato, for sentences.
  Body,
};

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// 0 for the first of the three alignments, a half for the middle one, 1 for the last.
template <class Alignment>
constexpr float ShareBefore(Alignment alignment) {
  return static_cast<float>(alignment) / 2;
}

/// All that decides where a text's glyphs go. Its colours are a `TextInk`.
struct TextStyle {
  Font font = Font::Heading;
  float size = 32;
  /// Above 0, a text that does not fit its box shrinks as far as this size.
  float minSize = 0;
  TextAlign align = TextAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = true;
  /// Off, tags show as they were typed. Switch it off for whatever a player wrote.
  bool richText = true;
  bool bold = false;
  /// Upper-cases the letters and leaves the tags alone.
  bool upperCase = false;
  /// Multiplies the distance between lines.
  float lineSpacing = 1;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
