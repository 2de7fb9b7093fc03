#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/math.h"

namespace engine::physics {

/// A place and a rotation. Scale is never part of it: that is built into a shape's geometry.
struct Pose {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};

  Vec3 ToWorld(Vec3 local) const { return position + rotation * local; }
  Vec3 ToLocal(Vec3 world) const { return glm::conjugate(rotation) * (world - position); }
  Pose ToWorld(const Pose& local) const {
    return {ToWorld(local.position), rotation * local.rotation};
  }
  Pose Moved(Vec3 offset) const { return {position + offset, rotation}; }
  bool operator==(const Pose&) const = default;
};

/// False for what would poison the simulation: not a number, or far beyond any real value.
inline bool IsSound(Vec3 vector) { return LengthSquared(vector) < 1e18f; }

inline btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
inline Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

inline btTransform ToBullet(const Pose& pose) {
  const Quat& turn = pose.rotation;
  return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(pose.position));
}

inline Pose FromBullet(const btTransform& transform) {
  const btQuaternion turn = transform.getRotation();
  return {FromBullet(transform.getOrigin()), Quat(turn.w(), turn.x(), turn.y(), turn.z())};
}

/// The axis of the shortest turn that gives `rotation`, as long as its angle in radians.
inline Vec3 RotationVector(Quat rotation) {
  const Vec3 axis = Vec3(rotation.x, rotation.y, rotation.z) * Sign(rotation.w);
  const float sine = Length(axis);
  return sine < 1e-6f ? axis * 2.0f : axis * (2 * std::atan2(sine, std::abs(rotation.w)) / sine);
}

inline Bounds Grown(const Bounds& bounds, float margin) {
  return {bounds.min - margin, bounds.max + margin};
}

/// All that `bounds` passes through on its way along `motion`.
inline Bounds Swept(const Bounds& bounds, Vec3 motion) {
  return {glm::min(bounds.min, bounds.min + motion), glm::max(bounds.max, bounds.max + motion)};
}

inline bool Intersect(const Bounds& a, const Bounds& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z &&
         a.min.y <= b.max.y && b.min.y <= a.max.y;
}

}  // namespace engine::physics
