/*
 * Moves a camera rig after a body, ahead of it in the direction it travels, and pushes the rig's
 * children outwards with speed. Each late update smooths the velocity, works out the goal, closes
 * part of the way to it and then zooms. OnStart has to record the starting rotation and the
 * children's places first, since turning and zooming are measured from them.
 */
#include "racing/cameras/follow_body.h"

#include "engine/content/schema.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "net/bodies/sync_transform.h"

namespace game {

void FollowBody::Describe(Schema<FollowBody>& schema) {
  schema.Field("autoTargetPlayer", &FollowBody::autoTargetPlayer);
  schema.Field("targetBody", &FollowBody::targetBody);
  schema.Field("offset", &FollowBody::offset);
  schema.Field("relativeOffset", &FollowBody::relativeOffset);
  schema.Field("moveSpeed", &FollowBody::moveSpeed);
  schema.Field("rotationSpeed", &FollowBody::rotationSpeed);
  schema.Field("followParentRigidbody", &FollowBody::followParentRigidbody);
  schema.Field("lookAheadTime", &FollowBody::lookAheadTime);
  schema.Field("lookAheadTimeCameraRelative", &FollowBody::lookAheadTimeCameraRelative);
  schema.Field("lookAheadSpeed", &FollowBody::lookAheadSpeed);
  schema.Field("velocityZoom", &FollowBody::velocityZoom);
  schema.Field("zoomSpeed", &FollowBody::zoomSpeed);
}

void FollowBody::OnCreate() {
  // A body that is already set wins over the search for the player.
  if (!autoTargetPlayer || targetBody) return;
  if (const Ref<SceneObject> player = FindObjectWithTag("Player")) {
    targetBody = player->GetComponent<RigidBody>();
  }
}

void FollowBody::OnStart() {
  startRotation = Object().LocalRotation();
  childOffsets.clear();
  for (const Ref<SceneObject>& child : Object().Children()) {
    childOffsets.push_back(child->LocalPosition());
  }
}

// With followParentRigidbody, a body two levels above the target is followed in its place if there
// is one. The target must be set.
Ref<RigidBody> FollowBody::FollowedBody() const {
  if (!followParentRigidbody) return targetBody;
  const Ref<SceneObject> parent = targetBody->Object().Parent();
  const Ref<SceneObject> grandparent = parent ? parent->Parent() : nullptr;
  const Ref<RigidBody> outer = grandparent ? grandparent->GetComponent<RigidBody>() : nullptr;
  return outer ? outer : targetBody;
}

void FollowBody::OnLateUpdate() {
  if (!targetBody) return;
  const float delta = Time::Delta();
  const RigidBody& body = *FollowedBody();
  const Vec3 velocity = body.Velocity();
  // Smoothed so that a sudden change of speed, as in a crash, does not jerk the look-ahead.
  lookAheadVel += (velocity - lookAheadVel) * Clamp01(delta * lookAheadSpeed);

  Vec3 cameraAhead{0};
  if (const Ref<Camera> camera = Camera::Main()) {
    const SceneObject& eye = camera->Object();
    cameraAhead =
        eye.DirectionToWorld(eye.DirectionToLocal(lookAheadVel) * lookAheadTimeCameraRelative);
  }
  const Vec3 turned = relativeOffset ? TurnOffset(delta) : offset;
  const Vec3 goal = body.Position() + turned + lookAheadTime * lookAheadVel + cameraAhead;
  SceneObject& rig = Object();
  // The clamp lets a long frame reach the goal but not pass it.
  rig.SetPosition(rig.Position() + (goal - rig.Position()) * Clamp01(delta * moveSpeed));
  Zoom(velocity, delta);
}

// Turns the rig itself as well as returning the offset, so without relativeOffset the rig's
// rotation is left alone.
Vec3 FollowBody::TurnOffset(float delta) {
  SceneObject& rig = Object();
  const Vec3 heading = targetBody->Object().Forward();
  // Only the heading counts, so the rig does not pitch or roll with the car. Facing along +x gives
  // 90 degrees.
  const float yaw = glm::degrees(std::atan2(heading.x, heading.z));
  const Quat wanted = engine::AngleAxis(yaw, kUp) * startRotation;
  Quat current = rig.LocalRotation();
  // The shorter way round.
  if (glm::dot(current, wanted) < 0) current = -current;
  // Blending the components shortens the quaternion, so it is normalized again.
  rig.SetLocalRotation(glm::normalize(glm::mix(current, wanted, Clamp01(delta * rotationSpeed))));
  // Taking out the starting rotation leaves only the turn since then, so the offset is unchanged
  // while the rig stands as it started.
  return rig.LocalRotation() * glm::inverse(startRotation) * offset;
}

void FollowBody::Zoom(Vec3 velocity, float delta) {
  // A length has no sign, so reversing zooms out just as driving forwards does.
  const float zoom = Length(velocity * velocityZoom);
  const std::vector<Ref<SceneObject>> children = Object().Children();
  // Children without a recorded place are left where they are.
  for (size_t i = 0; i < children.size() && i < childOffsets.size(); ++i) {
    smoothedZoom = Lerp(smoothedZoom, zoom, Clamp01(delta * zoomSpeed));
    // Each child moves along its own line from the rig: one at (0, 3, -4) with a zoom of 5 goes to
    // (0, 6, -8).
    children[i]->SetLocalPosition(childOffsets[i] + Normalized(childOffsets[i]) * smoothedZoom);
  }
}

}  // namespace game
