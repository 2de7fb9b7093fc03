#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/text/text_style.h"

namespace engine {

/// What the tags in force say about a character.
struct TextFormat {
  std::optional<Color> color;
  /// Times the text's font size.
  float scale = 1;
  bool bold = false;
  bool noBreak = false;
  TextAlign align = TextAlign::Left;
  /// From this line's baseline to the next, in ems.
  std::optional<float> lineHeight;

  bool operator==(const TextFormat&) const = default;
};

/// A character of a text, or a tag that takes room like one.
struct TextToken {
  enum class Kind { Character, Sprite, Space };

  Kind kind = Kind::Character;
  char32_t character = 0;
  /// A sprite's index, or a space's width in ems.
  float amount = 0;
  /// Where it starts in the source text, in bytes.
  size_t offset = 0;
  TextFormat format;
};

/// Applies the tags, if the style allows them. Whatever is not a well-formed tag stays as text.
std::vector<TextToken> ParseRichText(std::string_view text, const TextStyle& style);

/// True for the characters that Unicode leaves to applications, which this one draws as icons.
constexpr bool IsPrivateUse(char32_t character) {
  return character >= 0xE000 && character <= 0xF8FF;
}

}  // namespace engine
