#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/core/math.h"

namespace engine {

/// A pseudo-random generator that gives the same draws for a seed on every device and build.
/// Not for secrets.
class Random {
 public:
  /// This run's common generator. Tests and playtests choose its seed.
  static Random& Shared();

  explicit Random(std::uint64_t seed = 0) : state(seed) {}

  std::uint64_t NextBits();

  /// From `min` up to but not including `max`; `min` when `max` is not above it.
  int Range(int min, int max);
  /// From `min` to `max`, both included.
  float Range(float min, float max);
  double Range(double min, double max);
  /// From 0 to 1, both included.
  float Value();
  /// Never true for 0, always for 1.
  bool Chance(double probability);

  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();
  Quat Rotation();

  /// One of the items. Throws `std::out_of_range` when there are none.
  template <class Items>
  decltype(auto) Pick(Items& items) {
    if (std::empty(items)) throw std::out_of_range("There is nothing to pick from");
    return *std::next(std::begin(items), Range(0, static_cast<int>(std::size(items))));
  }

  template <class Items>
  void Shuffle(Items& items) {
    for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
      std::swap(items[last], items[Range(0, last + 1)]);
    }
  }

 private:
  /// From 0 up to but not including 1.
  double Fraction();
  template <class Vector>
  Vector InsideUnitBall(float minLength);

  std::uint64_t state;
};

}  // namespace engine
