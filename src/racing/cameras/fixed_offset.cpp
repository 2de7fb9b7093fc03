/*
 * Moves the object towards a height straight above or below its parent each late update, undoing
 * the parent's turning.
 */
#include "racing/cameras/fixed_offset.h"

#include <cmath>

namespace game {
namespace {

/// How fast it closes on its place, per second.
constexpr float kClosingRate = 20;

}  // namespace

void FixedOffset::OnCreate() {
  fixedRotation = Object().Rotation();
  // Only the distance is kept; the side is chosen anew each frame.
  offset = std::abs(Object().LocalPosition().y);
}

void FixedOffset::OnLateUpdate() {
  SceneObject& self = Object();
  const Ref<SceneObject> parent = self.Parent();
  if (!parent) return;
  self.SetRotation(fixedRotation);
  const float side = parent->Up().y > 0 ? -offset : offset;
  const Vec3 goal = parent->Position() + Vec3(0, parent->WorldScale().y * side, 0);
  // A frame of 1/60 second closes a third of the gap; the clamp stops a long one from
  // overshooting.
  self.SetPosition(self.Position() +
                   (goal - self.Position()) * Clamp01(Time::SmoothDelta() * kClosingRate));
}

}  // namespace game
