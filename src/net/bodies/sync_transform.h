#pragma once

#include "engine/scene/component.h"

namespace engine {
class RigidBody;
}

namespace net {

/// The visible stand-in of a replicated body. When a correction makes the body jump, this stays
/// where it was and then glides after it.
class SyncTransform : public engine::Component {
 public:
  using List = std::vector<engine::Ref<SyncTransform>>;

  static void Describe(engine::Schema<SyncTransform>& schema);
  /// Those in the body's tree that follow it; none while smoothing is off.
  static List FollowersOf(engine::SceneObject& body);

  void OnStart() override;
  void OnUpdate() override { Sync(); }

  /// One frame's worth of catching up.
  void Sync();
  void SyncScale();
  /// For a move that the game means to be seen: the next `Sync` lands right on the body.
  void ResetError();
  /// Hides the jump that the body has just made from that pose.
  void Absorb(const engine::RigidBody& body, engine::Vec3 fromPosition, engine::Quat fromRotation);

  engine::Ref<engine::SceneObject> target;
  bool syncPosition = true;
  bool syncScale = true;
  bool syncRotation = true;

 private:
  void ShrinkErrors(float seconds);
  void Place();

  /// Set only for a planar body.
  engine::Ref<engine::RigidBody> targetBody;
  engine::Quat rotationOffset2D;
  float rotationError = 0;
  engine::Quat rotationError3D;
  engine::Vec3 positionError;
  engine::Vec3 positionErroVelocity;
};

}  // namespace net
