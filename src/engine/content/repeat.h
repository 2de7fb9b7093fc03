#pragma once

#include <vector>

#include "engine/content/content_value.h"
#include "engine/core/math.h"

namespace engine {

/// One of the copies that an object's "repeat" asks for.
struct Repetition {
  /// Where the copy's own position and rotation are measured from.
  Vec3 position;
  Quat rotation;
  /// "index" (from 0), "number" (from 1), and whatever its entry in "each" gives.
  Json parameters;
};

std::vector<Repetition> ReadRepeat(const ContentValue& repeat);

}  // namespace engine
