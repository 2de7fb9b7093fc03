#pragma once

#include "engine/physics/contact_listener.h"
#include "net/bodies/sync_transform.h"
#include "net/scene/network_component.h"

namespace net {

/// Replicates the `RigidBody` beside it. Every peer simulates the body; now and then its owner
/// sends the fields that have drifted, and the others carry those forward to the present.
class NetworkBody : public NetworkComponent, public engine::ContactListener {
 public:
  /// Physics steps between two checks for drift.
  static constexpr int sendDelay = 20;

  void OnCreate() override;
  void OnStart() override { smoothTransforms = SyncTransform::FollowersOf(Object()); }
  void OnPhysicsStep() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  void Serialize(NetworkWriter& writer) override;
  void Deserialize(NetworkReader& reader, PlayerId sender) override;
  void SerializeCreate(NetworkWriter& writer) override;
  void DeserializeCreate(NetworkReader& reader) override;

 private:
  struct BodyState {
    /// Takes over the fields that `newer` holds.
    void Merge(const BodyState& newer);

    std::uint8_t dirtyBits = 0;
    engine::Vec3 position;
    /// No rotation at all, so that the first check always sends one.
    engine::Quat rotation{0, 0, 0, 0};
    engine::Vec3 velocity;
    engine::Vec3 angularVelocity;
  };

  static BodyState ReadState(NetworkReader& reader);
  BodyState CurrentState() const;
  std::uint8_t DriftedFields() const;
  void ApplyNetworkState(const PlayerNetworkInfo& info);
  void TakeOver();
  bool IsTakingOver() const;

  engine::Ref<engine::RigidBody> myBody;
  SyncTransform::List smoothTransforms;
  int framesUntilSend = 0;
  /// What was last sent, or last applied.
  BodyState lastNetworkState;
  std::uint32_t lastAppliedFrame = 0;

  /// Whom we took the body from. That player sends on until one of our records arrives.
  PlayerId formerOwner = 0;
  double takeOverEnd = 0;
};

}  // namespace net
