/*
 * Defines the colour value type and its channel arithmetic. The operators treat alpha like the
 * other channels and do not clamp, so a sum can leave 0..1; ToHex clamps when it writes.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

/// An sRGB colour with straight alpha; each channel is 0..1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// Reads 3, 4, 6 or 8 hexadecimal digits after an optional '#'.
  static std::optional<Color> FromHex(std::string_view text);
  /// "#RRGGBBAA".
  std::string ToHex() const;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  // Compares the floats exactly, so a colour that went through ToHex and FromHex may differ from
  // its source.
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// Holds t within 0..1, so the blend stops at either colour; use LerpUnclamped to go past them.
constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

}  // namespace engine
