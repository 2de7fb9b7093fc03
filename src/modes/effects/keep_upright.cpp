#include "modes/effects/keep_upright.h"

#include "engine/content/schema.h"
#include "engine/physics/rigid_body.h"

namespace game {
namespace {

/// A car on a slope or in a turn leans less than this, and is left alone.
constexpr float kLeaning = 15;
/// A spring about the axis that turns the roof up, damped so that it settles.
constexpr float kStiffness = 30;
constexpr float kDamping = 8;

void TurnTowardsUpright(RigidBody& body) {
  const Vec3 up = body.Rotation() * kUp;
  if (up.y > std::cos(engine::Radians(kLeaning))) return;
  Vec3 axis = Cross(up, kUp);
  // Upside down every axis is as short a way round: roll over.
  if (Length(axis) < 0.1f && up.y < 0) axis = body.Rotation() * kForward;
  // Its turning about the upright is left alone, so that a car on the ground still steers.
  const Vec3 spin = body.AngularVelocity();
  const Vec3 tumble = spin - kUp * Dot(spin, kUp);
  body.AddTorque(axis * kStiffness - tumble * kDamping, ForceMode::Acceleration);
}

}  // namespace

void KeepUpright::Describe(Schema<KeepUpright>& /*schema*/) {}

void KeepUpright::For(RigidBody& body, float seconds) {
  const Ref<KeepUpright> keep = body.Object().GetOrAddComponent<KeepUpright>();
  keep->seconds = std::max(keep->seconds, seconds);
}

void KeepUpright::OnUpdate() {
  if (const Ref<RigidBody> body = GetComponent<RigidBody>()) TurnTowardsUpright(*body);
  seconds -= Time::Delta();
  if (seconds <= 0) DestroyComponent();
}

}  // namespace game
