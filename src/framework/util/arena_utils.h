#pragma once

#include "framework/engine_names.h"

namespace game {
namespace ArenaUtils {

/// Rounds to `digits` significant digits, ties to even. 0 for an amount that is not positive.
int RoundPrice(double amount, int digits);

/// Seconds in the one largest unit, counting the unit that has begun: "59 s", "2 min", "2h", "2d".
std::string DurationToStringShort(int duration);

void SetLayerRecursively(Ref<SceneObject> object, int newLayer);

/// `min` wins over a smaller `max`, and stands in for a value that is not a number.
template <class T>
T Clamp(T value, T min, T max) {
  if (value > max) value = max;
  return value >= min ? value : min;
}

}  // namespace ArenaUtils

namespace TimeSpanExtension {

/// "00m 45s", "01h 05m 03s", "02d 00h 05m 00s".
std::string Pretty(TimeSpan span);

}  // namespace TimeSpanExtension
}  // namespace game
