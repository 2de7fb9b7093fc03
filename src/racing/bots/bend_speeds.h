#pragma once

#include <vector>

#include "framework/engine_names.h"

namespace game {

/// How fast a car may be at each place of a closed driving line and still slow down in time for
/// every bend ahead, each taken at the speed that its radius allows.
class BendSpeeds {
 public:
  /// `grip` is the sideways acceleration that a car holds in a bend, `braking` the deceleration
  /// with the throttle lifted, both in m/s².
  BendSpeeds(const Spline& line, float grip, float braking);

  /// In m/s, at a fraction of the line.
  float At(double fraction) const;

 private:
  std::vector<float> speeds;
};

}  // namespace game
