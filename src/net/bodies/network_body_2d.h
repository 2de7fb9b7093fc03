#pragma once

#include "engine/physics/contact_listener.h"
#include "net/bodies/sync_transform.h"
#include "net/scene/network_component.h"

namespace net {

/// Keeps the `RigidBody` beside it in the XY plane and replicates it as `NetworkBody` would, but
/// more often and in plain floats.
class NetworkBody2D : public NetworkComponent, public engine::ContactListener {
 public:
  /// Physics steps between two checks for drift.
  static constexpr int sendDelay = 12;

  void OnCreate() override;
  void OnStart() override { smoothTransforms = SyncTransform::FollowersOf(Object()); }
  void OnPhysicsStep() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  void Serialize(NetworkWriter& writer) override;
  void Deserialize(NetworkReader& reader, PlayerId sender) override;

 private:
  /// Angles are in degrees.
  struct BodyState {
    std::uint8_t dirtyBits = 0;
    engine::Vec2 position;
    float rotation = 0;
    engine::Vec2 velocity;
    float angularVelocity = 0;
  };

  BodyState ReadState(NetworkReader& reader) const;
  std::uint8_t DriftedFields() const;
  void ApplyNetworkState(const PlayerNetworkInfo& info);

  engine::Ref<engine::RigidBody> myBody;
  SyncTransform::List smoothTransforms;
  int framesUntilSend = 0;
  BodyState lastNetworkState;
  std::uint32_t lastAppliedFrame = 0;
  bool wasJustTaken = false;
};

}  // namespace net
