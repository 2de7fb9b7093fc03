/*
 * Finds the two keys around a time and blends their values, either straight or along a cubic whose
 * slope at each key comes from its neighbours. The binary search needs keys already sorted by
 * time.
 */
#include "engine/core/curve.h"

#include <algorithm>

#include "engine/core/math.h"

namespace engine {
namespace {

float Slope(Curve::Key from, Curve::Key to) {
  return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

/// The harmonic mean of the slopes on both sides; level at the ends, at peaks and at dips.
float Tangent(const std::vector<Curve::Key>& keys, size_t index) {
  if (index == 0 || index + 1 == keys.size()) return 0;
  const float before = Slope(keys[index - 1], keys[index]);
  const float after = Slope(keys[index], keys[index + 1]);
  // Slopes 1 and 3 give 2 * 3 / 4 = 1.5. The test also keeps slopes such as 1 and -1 from dividing
  // by zero.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Picks the first key later than the time, so a time exactly on a key starts the next segment.
  const size_t next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
  if (next == 0) return keys.front().value;
  if (next == keys.size()) return keys.back().value;

  const Key from = keys[next - 1], to = keys[next];
  const float t = InverseLerp(from.time, to.time, time);
  if (!smooth) return Lerp(from.value, to.value, t);
  const float bend = (1 - t) * Tangent(keys, next - 1) - t * Tangent(keys, next);
  return Lerp(from.value, to.value, t * t * (3 - 2 * t)) +
         t * (1 - t) * (to.time - from.time) * bend;
}

}  // namespace engine
