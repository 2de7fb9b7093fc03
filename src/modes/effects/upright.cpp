#include "modes/effects/upright.h"

#include "engine/physics/rigid_body.h"

namespace game {

void TurnTowardsUpright(RigidBody& body, float leaning) {
  // A spring about the axis that turns the roof up.
  constexpr float kStiffness = 30;
  constexpr float kDamping = 8;
  const Vec3 up = body.Rotation() * kUp;
  if (up.y > std::cos(engine::Radians(leaning))) return;
  Vec3 axis = Cross(up, kUp);
  // Upside down every axis is as short a way round: roll over.
  if (Length(axis) < 0.1f && up.y < 0) axis = body.Rotation() * kForward;
  // Its turning about the upright is left alone, so that a car on the ground still steers.
  const Vec3 spin = body.AngularVelocity();
  const Vec3 tumble = spin - kUp * Dot(spin, kUp);
  body.AddTorque(axis * kStiffness - tumble * kDamping, ForceMode::Acceleration);
}

}  // namespace game
