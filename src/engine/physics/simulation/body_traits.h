#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine::physics {

/// What a rigid body is made of and how it may move, as its component sets them. Apart from
/// `Body` so that the component can keep the last ones it passed on without the physics library.
struct BodyTraits {
  float mass = 1;
  float drag = 0;
  float angularDrag = 0;
  float maxAngularVelocity = 0;
  float maxDepenetrationVelocity = 0;
  bool useGravity = true;
  bool isKinematic = false;
  /// Per world axis: 1 where it may move, 0 where it is locked.
  Vec3 freeMotion{1};
  Vec3 freeRotation{1};
  /// From the body's origin, in metres. Without it the shapes decide.
  std::optional<Vec3> centerOfMass;

  bool operator==(const BodyTraits&) const = default;
};

}  // namespace engine::physics
