/*
 * Squeezes steering and throttle into small whole steps in one byte and reads them back. Packing
 * rounds down, while reading divides by the highest step.
 */
#pragma once

#include <algorithm>
#include <cstdint>

/// A bot's controls as they travel: five bits of steering below three of throttle.
namespace game::bot_controls {

inline constexpr int kSteerBits = 5;
inline constexpr int kThrottleBits = 3;

/// `value` runs from 0 to 1.
constexpr int PackFloat(float value, int offsetBits, int precisionBits) {
  // The clamp keeps a full value in its field: 1 would give step 8 of a three-bit throttle and
  // becomes 7. Steering of 0 packs as 16 and returns as about 0.03.
  const int levels = 1 << precisionBits;
  return std::clamp(static_cast<int>(value * static_cast<float>(levels)), 0, levels - 1)
         << offsetBits;
}

constexpr float UnpackFloat(int packed, int offsetBits, int precisionBits) {
  const int highest = (1 << precisionBits) - 1;
  return static_cast<float>(packed >> offsetBits & highest) / static_cast<float>(highest);
}

constexpr std::uint8_t Pack(float steer, float throttle) {
  return static_cast<std::uint8_t>(PackFloat(steer * 0.5f + 0.5f, 0, kSteerBits) |
                                   PackFloat(throttle, kSteerBits, kThrottleBits));
}

constexpr float Steer(std::uint8_t controls) {
  return UnpackFloat(controls, 0, kSteerBits) * 2 - 1;
}

constexpr float Throttle(std::uint8_t controls) {
  return UnpackFloat(controls, kSteerBits, kThrottleBits);
}

}  // namespace game::bot_controls
