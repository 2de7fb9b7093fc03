#include "engine/core/random.h"

namespace engine {
namespace {

/// Shorter vectors lose too much precision when normalised.
constexpr float kMinDirectionLength = 0.01f;

}  // namespace

// SplitMix64. Neighbouring seeds give unrelated draws, which matters because days and time slots
// serve as seeds. Players' race events depend on these numbers: never change them.
std::uint64_t Random::NextBits() {
  state += 0x9e3779b97f4a7c15;
  std::uint64_t bits = state;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % count));
}

float Random::Range(float min, float max) {
  return static_cast<float>(Range(double{min}, double{max}));
}

double Random::Range(double min, double max) { return min + (max - min) * Fraction(); }

float Random::Value() { return static_cast<float>(Fraction()); }

bool Random::Chance(double probability) { return Fraction() < probability; }

double Random::Fraction() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

template <class Vector>
Vector Random::InsideUnitBall(float minLength) {
  while (true) {
    Vector point;
    for (int axis = 0; axis < Vector::length(); ++axis) point[axis] = Range(-1.0f, 1.0f);
    const float length = glm::length(point);
    if (length >= minLength && length <= 1) return point;
  }
}

Vec2 Random::InsideUnitCircle() { return InsideUnitBall<Vec2>(0); }

Vec3 Random::InsideUnitSphere() { return InsideUnitBall<Vec3>(0); }

Vec3 Random::OnUnitSphere() { return glm::normalize(InsideUnitBall<Vec3>(kMinDirectionLength)); }

Quat Random::Rotation() {
  const Vec4 unit = glm::normalize(InsideUnitBall<Vec4>(kMinDirectionLength));
  return {unit.w, unit.x, unit.y, unit.z};
}

}  // namespace engine
