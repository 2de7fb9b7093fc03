/*
 * Turns colour text into a colour by splitting shade factors off the right end, then reading what
 * remains as hex or as a stored name.
 */
#include "engine/modelling/color_table.h"

#include <charconv>

namespace engine {
namespace {

Color Shaded(Color color, float shade) {
  if (shade > 1) return Lerp(color, kWhite.WithAlpha(color.a), shade - 1);
  // Blue fades slowest, which keeps dark shades cool rather than muddy.
  return color * Color{shade, shade, Lerp(shade, 1, 0.25f), 1};
}

std::optional<float> ParseShade(std::string_view text) {
  float shade = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, shade);
  // The number must fill the whole text, and the negated range test also rejects NaN.
  if (error != std::errc() || stop != end || !(shade >= 0 && shade <= 2)) return std::nullopt;
  return shade;
}

}  // namespace

std::optional<Color> ColorTable::Find(std::string_view text) const {
  // Splitting at the last star lets shades chain: "red*0.5*1.5" darkens red first, then takes the
  // result halfway to white.
  if (const size_t star = text.rfind('*'); star != std::string_view::npos) {
    const std::optional<Color> base = Find(text.substr(0, star));
    const std::optional<float> shade = ParseShade(text.substr(star + 1));
    return base && shade ? std::optional(Shaded(*base, *shade)) : std::nullopt;
  }
  if (text.starts_with('#')) return Color::FromHex(text);
  const auto found = colors.find(text);
  return found == colors.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace engine
