#pragma once

#include <vector>

#include "framework/engine_names.h"

namespace net {
class SyncTransform;
}

namespace game {

/// The race camera's rig: it chases a body at an offset, looks ahead along its velocity, turns
/// with its heading, and pushes its child cameras out as it speeds up.
class FollowBody : public Component {
 public:
  static void Describe(Schema<FollowBody>& schema);

  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override;

  Ref<net::SyncTransform> targetTransform;
  Ref<RigidBody> targetBody;
  float smoothedZoom = 0;
  Vec3 lookAheadVel{0};

 private:
  /// The body to follow: the target's, or that two levels above it.
  Ref<RigidBody> FollowedBody() const;
  Vec3 TurnOffset(float delta);
  void Zoom(Vec3 velocity, float delta);

  bool autoTargetPlayer = false;
  Vec3 offset{0};
  bool relativeOffset = false;
  float moveSpeed = 4;
  float rotationSpeed = 4;
  bool followParentRigidbody = true;
  Vec3 lookAheadTime{0};
  Vec3 lookAheadTimeCameraRelative{0};
  float lookAheadSpeed = 1;
  Vec3 velocityZoom{0};
  float zoomSpeed = 0;

  Quat startRotation{1, 0, 0, 0};
  std::vector<Vec3> childOffsets;
};

}  // namespace game
