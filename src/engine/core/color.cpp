/*
 * Converts colours to and from hexadecimal text, with a missing alpha read as opaque.
 */
#include "engine/core/color.h"

#include <charconv>

#include <fmt/format.h>

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  // "F80" is three channels of one digit and "FF8800" three of two; 5 or 7 characters fit neither
  // width and fail below.
  const size_t digits = text.size() <= 4 ? 1 : 2;
  if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;

  float channels[] = {1, 1, 1, 1};
  for (size_t i = 0; i * digits < text.size(); ++i) {
    const char* first = text.data() + i * digits;
    unsigned value = 0;
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits)
      return std::nullopt;
    // Dividing by the highest value of the width makes "F" and "FF" both 1.
    channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const {
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace engine
