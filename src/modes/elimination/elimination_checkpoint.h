#pragma once

#include <set>

#include "engine/physics/contact_listener.h"
#include "framework/engine_names.h"
#include "net/wire/session_packets.h"

namespace engine {
class SplineFollower;
}

namespace game {

class TargetInfo;

/// One checkpoint of an elimination track, a trigger across it whose local x axis points along
/// the track. By the checkpoints, once all but one of the players alive have gone through it, the
/// last of them is out.
class EliminationCheckpoint : public Component, public ContactListener {
 public:
  static void Describe(Schema<EliminationCheckpoint>& schema);

  void OnTriggerEnter(Collider& other) override;

  /// Counted by player, so that a car that comes back after a fall keeps what it had passed.
  bool HasEntered(net::PlayerId player) const { return enteredVehicles.contains(player); }
  int EnteredCount() const { return static_cast<int>(enteredVehicles.size()); }

  Ref<ParticleSystem> triggerEffect;
  Ref<AudioSource> triggerSfx;
  Ref<TargetInfo> targetInfo;
  std::set<net::PlayerId> enteredVehicles;
  /// Metres along the chain, from the world's origin.
  float distanceFromStart = 0;
  bool isStartLine = false;
};

/// The cloud that rolls along the road behind the field in an elimination by distance, faster the
/// further the field is ahead; a car that it reaches is out.
class EliminationPoisonCloud : public Component, public ContactListener {
 public:
  static void Describe(Schema<EliminationPoisonCloud>& schema);

  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }

  /// Metres a second, and their growth a second.
  float minSpeed = 4;
  float minSpeedOverTime = 0.1f;
  /// The seconds in which it would close on the field, and their growth a second.
  float catchUpTime = 8;
  float catchUpTimeOverTime = 0;
  Ref<engine::SplineFollower> splineFollower;
};

}  // namespace game
