/*
 * Turns a string into tokens that each carry the format in force at their place. The parser goes
 * through the bytes once: at each position it tries to read a tag, and reads a character when that
 * fails. Opening tags push a value onto the stack of their own property and closing tags pop it,
 * so tags of different kinds may overlap freely. Tokens remember the byte at which they start, so
 * a place in the result can be traced back to the source.
 */
#include "engine/ui/text/rich_text.h"

#include <charconv>

#include "engine/core/unicode.h"

namespace engine {
namespace {

constexpr size_t kLongestTag = 40;
constexpr float kLongestLength = 100;
// Small enough for a float to hold exactly, as a token's amount must.
constexpr int kLastSprite = 9999;

/// The values that a tag has set, so that its closing tag can bring the earlier one back.
template <class T>
class Nested {
 public:
  explicit Nested(T base) : values{base} {}

  T Current() const { return values.back(); }

  template <class U>
  bool Open(const std::optional<U>& value) {
    // A value that could not be read leaves the stack alone, and the false that comes back makes
    // the whole tag show as text.
    if (value) values.push_back(*value);
    return value.has_value();
  }

  bool Close() {
    // The base value stays, so Current always has something to return. A closing tag without an
    // opening one changes nothing but still counts as known, and so does not show.
    if (values.size() > 1) values.pop_back();
    return true;
  }

 private:
  std::vector<T> values;
};

std::string_view Unquoted(std::string_view value) {
  const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
  return isQuoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<TextAlign> ReadAlign(std::string_view value) {
  if (value == "left") return TextAlign::Left;
  if (value == "center") return TextAlign::Center;
  if (value == "right") return TextAlign::Right;
  return std::nullopt;
}

class Parser {
 public:
  Parser(std::string_view text, const TextStyle& style)
      : text(text), style(style), bolds(style.bold), aligns(style.align) {}

  std::vector<TextToken> Run() {
    while (offset < text.size()) {
      // A failed ReadTag must leave `offset` where it was, so that the same '<' is then read as a
      // character.
      if (!style.richText || !ReadTag()) ReadCharacter();
    }
    return std::move(tokens);
  }

 private:
  void ReadCharacter() {
    size_t next = offset;
    const char32_t character = unicode::DecodeNext(text, next);
    // Other control characters give no token, but their bytes still count in the offsets of what
    // follows.
    const bool isShown = !unicode::IsControl(character) || character == '\n' || character == '\t';
    if (isShown) Add({.character = style.upperCase ? unicode::ToUpper(character) : character});
    // Moved only after Add, which records `offset` as the start of the character.
    offset = next;
  }

  bool ReadTag() {
    if (text[offset] != '<') return false;
    // The window includes both brackets, so a tag may be 40 bytes long at most. It also keeps the
    // search short in a text with many a '<' and no '>'.
    const size_t length = text.substr(offset, kLongestTag).find('>');
    if (length == std::string_view::npos) return false;

    // Tag names and values match in either case. The copy has to outlive the views into it below.
    const std::string tag = unicode::ToLower(text.substr(offset + 1, length - 1));
    const std::string_view view = tag;
    const size_t equals = view.find('=');
    const bool isKnown = equals == std::string_view::npos
                             ? Apply(view)
                             : Apply(view.substr(0, equals), Unquoted(view.substr(equals + 1)));
    if (isKnown) offset += length + 1;
    return isKnown;
  }

  bool Apply(std::string_view tag) {
    if (tag == "br") return Add({.character = '\n'});
    if (tag == "b") return bolds.Open(std::optional(true));
    if (tag == "nobr") return noBreaks.Open(std::optional(true));
    if (tag == "/b") return bolds.Close();
    if (tag == "/nobr") return noBreaks.Close();
    if (tag == "/color") return colors.Close();
    if (tag == "/size") return scales.Close();
    if (tag == "/align") return aligns.Close();
    if (tag == "/line-height") return lineHeights.Close();
    return false;
  }

  bool Apply(std::string_view tag, std::string_view value) {
    if (tag == "color") return colors.Open(Color::FromHex(value));
    if (tag == "size") return scales.Open(ReadEms(value));
    if (tag == "align") return aligns.Open(ReadAlign(value));
    if (tag == "line-height") return lineHeights.Open(ReadEms(value));
    if (tag == "sprite") return AddSprite(value);
    if (tag == "space") return AddSpace(value);
    return false;
  }

  bool AddSprite(std::string_view value) {
    int index = 0;
    const auto [end, error] = std::from_chars(value.begin(), value.end(), index);
    // Digits must fill the whole value: "12a" stops before its end and is turned down.
    if (error != std::errc() || end != value.end() || index < 0 || index > kLastSprite)
      return false;
    return Add({.kind = TextToken::Kind::Sprite, .amount = static_cast<float>(index)});
  }

  bool AddSpace(std::string_view value) {
    const std::optional<float> width = ReadEms(value);
    return width && Add({.kind = TextToken::Kind::Space, .amount = *width});
  }

  /// Reads "150%", "1.5em", or logical pixels at the style's full size.
  std::optional<float> ReadEms(std::string_view value) const {
    float number = 0;
    const auto [end, error] = std::from_chars(value.begin(), value.end(), number);
    const std::string_view unit(end, value.end());
    if (error != std::errc() || (unit != "%" && unit != "em" && !unit.empty())) return std::nullopt;
    // At a style size of 32, "48", "150%" and "1.5em" all come to 1.5.
    const float ems = number / (unit == "%" ? 100 : unit == "em" ? 1 : style.size);
    // NaN fails both comparisons, so it is turned down along with negative and huge lengths.
    return ems >= 0 && ems <= kLongestLength ? std::optional(ems) : std::nullopt;
  }

  bool Add(TextToken token) {
    token.offset = offset;
    // The order is that of the fields in TextFormat. Swapping the two bools would still compile.
    token.format = {colors.Current(),   scales.Current(), bolds.Current(),
                    noBreaks.Current(), aligns.Current(), lineHeights.Current()};
    tokens.push_back(token);
    return true;
  }

  std::string_view text;
  const TextStyle& style;
  size_t offset = 0;
  std::vector<TextToken> tokens;

  Nested<std::optional<Color>> colors{std::nullopt};
  Nested<float> scales{1};
  Nested<bool> bolds;
  Nested<bool> noBreaks{false};
  Nested<TextAlign> aligns;
  Nested<std::optional<float>> lineHeights{std::nullopt};
};

}  // namespace

std::vector<TextToken> ParseRichText(std::string_view text, const TextStyle& style) {
  return Parser(text, style).Run();
}

}  // namespace engine
