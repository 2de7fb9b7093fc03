#pragma once

#include "engine/core/math.h"

namespace engine {

struct ContactPoint {
  Vec3 point;
  /// Points from the other collider to one's own: the way one is pushed.
  Vec3 normal;
};

}  // namespace engine
