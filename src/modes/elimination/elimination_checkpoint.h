#pragma once

#include <map>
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
/// the track. By the checkpoints, once all but one of the players in the race have gone through
/// it, the last of them is out. Each peer notes when its own cars go through and hears of the
/// others' from their peers, so that every peer orders the field at the arch the same way.
class EliminationCheckpoint : public Component, public ContactListener {
 public:
  static void Describe(Schema<EliminationCheckpoint>& schema);

  void OnTriggerEnter(Collider& other) override;

  /// Counted by player, so that a car that comes back after a fall keeps what it had passed.
  bool HasEntered(net::PlayerId player) const { return enteredVehicles.contains(player); }
  int EnteredCount() const { return static_cast<int>(enteredVehicles.size()); }
  /// Notes that the player went through at that moment of the race; true the first time only.
  bool NotePassage(net::PlayerId player, float raceTime);
  /// How many others went through before the player: by the moment of the race, then by id for a
  /// dead heat. All those through while it has still to come.
  int PassedBefore(net::PlayerId player) const;

  Ref<ParticleSystem> triggerEffect;
  Ref<AudioSource> triggerSfx;
  Ref<TargetInfo> targetInfo;
  std::set<net::PlayerId> enteredVehicles;
  /// The moment of the race at which each of them went through.
  std::map<net::PlayerId, float> passageTimes;
  /// The players still in the race when the first of them went through: all but one of them get
  /// through, however many leave or fall off after.
  int playersInRace = 0;
  /// A passage has been noted since the arch was last judged.
  bool awaitingJudgement = false;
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
