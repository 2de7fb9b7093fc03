#include "racing/bots/bend_speeds.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/spline.h"

namespace game {
namespace {

/// Metres between two places that are measured.
constexpr float kSpacing = 5;
/// A bend's radius is read from how far the line turns over this many metres.
constexpr float kBendSpan = 20;
/// Beyond this any line is straight.
constexpr float kLongestRadius = 2000;

float Heading(Vec3 forward) { return std::atan2(forward.x, forward.z); }

}  // namespace

BendSpeeds::BendSpeeds(const Spline& line, float grip, float braking) {
  const double length = line.Length();
  const int count = std::max(1, static_cast<int>(length / kSpacing));
  const auto headingAt = [&](double metres) {
    const double fraction = metres / length;
    return Heading(line.Evaluate(fraction - std::floor(fraction)).forward);
  };
  speeds.resize(count);
  for (int i = 0; i < count; ++i) {
    const double at = length * i / count;
    const float turn = std::abs(std::remainder(
        headingAt(at + kBendSpan / 2) - headingAt(at - kBendSpan / 2 + length), 2 * engine::kPi));
    const float radius = std::min(kBendSpan / std::max(turn, 1e-6f), kLongestRadius);
    speeds[i] = std::sqrt(grip * radius);
  }
  // Twice round, so that the bends just after the start also slow the end of the lap.
  const float gained = 2 * braking * static_cast<float>(length) / static_cast<float>(count);
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = count - 1; i >= 0; --i) {
      const float next = speeds[(i + 1) % count];
      speeds[i] = std::min(speeds[i], std::sqrt(next * next + gained));
    }
  }
}

float BendSpeeds::At(double fraction) const {
  const double wrapped = fraction - std::floor(fraction);
  const auto index = static_cast<size_t>(wrapped * static_cast<double>(speeds.size()));
  return speeds[std::min(index, speeds.size() - 1)];
}

}  // namespace game
