/*
 * Draws an object at its target's pose plus an error that fades away. `Absorb` adds each jump of
 * the body to the error, so the object does not move at that moment, and `Sync` then shrinks the
 * error frame by frame before placing the object. A planar target uses a single angle as its
 * rotation error, any other a quaternion; `OnStart` decides which by setting `targetBody`.
 */
#include "net/bodies/sync_transform.h"

#include "engine/content/schema.h"
#include "engine/scene/time.h"
#include "net/bodies/planar_body.h"
#include "net/session/network.h"

namespace net {
namespace {

using engine::Quat;
using engine::Vec3;

constexpr float kPositionSmoothSeconds = 0.33f;
constexpr float kRotationRate = 4;

/// One exact step of a critically damped spring that pulls `offset` to zero.
void SpringToZero(Vec3& offset, Vec3& velocity, float seconds) {
  // About 6.06 per second. An offset at rest is down to (1 + 2) * e^-2, or 41 percent, after 0.33
  // s.
  constexpr float kFrequency = 2 / kPositionSmoothSeconds;
  const float decay = std::exp(-kFrequency * seconds);
  const Vec3 push = (velocity + kFrequency * offset) * seconds;
  offset = (offset + push) * decay;
  velocity = (velocity - kFrequency * push) * decay;
}

/// Takes the short way round.
Quat BlendToIdentity(Quat rotation, float share) {
  // A quaternion and its negative are the same rotation, so the blend aims at the identity whose
  // `w` has the same sign. From w = -0.9 towards +1 it would pass close to zero.
  const Quat identity = rotation.w < 0 ? -Quat() : Quat();
  return glm::normalize(glm::lerp(rotation, identity, engine::Clamp01(share)));
}

}  // namespace

void SyncTransform::Describe(engine::Schema<SyncTransform>& schema) {
  schema.Field("target", &SyncTransform::target);
  schema.Field("syncPosition", &SyncTransform::syncPosition);
  schema.Field("syncScale", &SyncTransform::syncScale);
  schema.Field("syncRotation", &SyncTransform::syncRotation);
}

SyncTransform::List SyncTransform::FollowersOf(engine::SceneObject& body) {
  if (!Network::EnableSmoothing()) return {};
  // The search starts at the root because a follower need not be a child of the body, and takes in
  // inactive ones because the list is not gathered again when they wake.
  List followers = body.Root().GetComponentsInChildren<SyncTransform>(engine::Inactive::Include);
  std::erase_if(followers, [&](const auto& follower) { return follower->target != &body; });
  return followers;
}

void SyncTransform::OnStart() {
  if (!target) return;
  const auto body = target->GetComponent<engine::RigidBody>();
  if (body && PlanarBody::IsPlanar(*body)) {
    targetBody = body;
    // Keeps a tilt that the object starts with; `Place` applies it before the turn about Z.
    rotationOffset2D = Object().Rotation();
  }
  SyncScale();
  Sync();
}

void SyncTransform::Sync() {
  if (!target || (targetBody && !target->IsActiveInHierarchy())) return;
  ShrinkErrors(engine::Time::Delta());
  Place();
}

void SyncTransform::ShrinkErrors(float seconds) {
  if (syncPosition) SpringToZero(positionError, positionErroVelocity, seconds);
  if (!syncRotation) return;
  const float share = Network::EnableSmoothing() ? kRotationRate * seconds : 1;
  // A frame of 0.02 s has a share of 0.08, which takes an error of 10 degrees to 9.2. Without
  // smoothing the share is 1 and nothing remains.
  rotationError *= 1 - share;
  rotationError3D = BlendToIdentity(rotationError3D, share / 2);
}

void SyncTransform::Place() {
  if (syncPosition) {
    Vec3 position = target->Position();
    if (targetBody) position.z = Object().Position().z;
    Object().SetPosition(position + positionError);
  }
  if (syncRotation && targetBody) {
    const float degrees = PlanarBody(*targetBody).Rotation() + rotationError;
    Object().SetRotation(engine::AngleAxis(degrees, engine::kForward) * rotationOffset2D);
  } else if (syncRotation) {
    Object().SetRotation(target->Rotation() * rotationError3D);
  }
}

void SyncTransform::SyncScale() {
  if (syncScale && target) Object().SetLocalScale(target->LocalScale());
}

void SyncTransform::ResetError() {
  rotationError = 0;
  rotationError3D = {};
  // The spring's velocity must go too, or it would push the object off the body again.
  positionError = positionErroVelocity = {};
}

void SyncTransform::Absorb(const engine::RigidBody& body, Vec3 fromPosition, Quat fromRotation) {
  // The body's new rotation times `turnBack` is its old one, so putting `turnBack` in front of the
  // error leaves the drawn rotation as it was. Likewise a jump from x = 1 to 3 adds -2, and 3 - 2
  // is still 1.
  const Quat turnBack = glm::conjugate(body.Rotation()) * fromRotation;
  positionError += fromPosition - body.Position();
  rotationError3D = turnBack * rotationError3D;
  rotationError += engine::DeltaAngle(0, engine::ToEuler(turnBack).z);
  // Corrections come after the frame's `Sync`, and a child of the body would be drawn mid-jump.
  if (target) Place();
}

}  // namespace net
