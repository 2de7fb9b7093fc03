#include "modes/elimination/elimination_checkpoint.h"

#include "engine/animation/spline.h"
#include "engine/animation/spline_follower.h"
#include "engine/audio/audio_source.h"
#include "engine/content/schema.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects/particle_system.h"
#include "modes/elimination/elimination_game_mode.h"
#include "racing/minimap/target_info.h"
#include "racing/track/road.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {
namespace {

Ref<VehicleController> VehicleOf(Collider& collider) {
  return collider.Object().GetComponentInParent<VehicleController>();
}

}  // namespace

void EliminationCheckpoint::Describe(Schema<EliminationCheckpoint>& schema) {
  schema.Field("triggerEffect", &EliminationCheckpoint::triggerEffect);
  schema.Field("triggerSfx", &EliminationCheckpoint::triggerSfx);
  schema.Field("targetInfo", &EliminationCheckpoint::targetInfo);
  schema.Readout("entered",
                 [](EliminationCheckpoint& checkpoint) { return checkpoint.EnteredCount(); });
}

void EliminationCheckpoint::OnTriggerEnter(Collider& other) {
  const Ref<VehicleController> vehicle = VehicleOf(other);
  // A car knocked out in this very step, beside the one whose entry put it out, goes at the end of
  // the frame: it goes through no more arches.
  if (!vehicle || vehicle->Object().IsDoomed()) return;
  // Every peer sees the others' cars a little late, and so in another order at the arch: another
  // peer's car counts when that peer tells the moment it went through.
  if (!vehicle->IsLocalPlayer()) return;
  const Ref<EliminationGameMode> mode = EliminationGameMode::Instance;
  if (!NotePassage(vehicle->owner, mode ? mode->PassageTime() : 0) || isStartLine) return;
  if (targetInfo) targetInfo->SetEnabled(false);
  if (triggerEffect) triggerEffect->Play();
  if (mode) mode->OnLocalPassage(*this, vehicle->owner);
}

bool EliminationCheckpoint::NotePassage(net::PlayerId player, float raceTime) {
  if (!enteredVehicles.insert(player).second) return false;
  passageTimes[player] = raceTime;
  awaitingJudgement = true;
  return true;
}

int EliminationCheckpoint::PassedBefore(net::PlayerId player) const {
  const auto own = passageTimes.find(player);
  int count = 0;
  for (const auto& [other, time] : passageTimes) {
    if (other == player) continue;
    if (own == passageTimes.end() || std::pair(time, other) < std::pair(own->second, player)) {
      ++count;
    }
  }
  return count;
}

void EliminationPoisonCloud::Describe(Schema<EliminationPoisonCloud>& schema) {
  schema.Field("minSpeed", &EliminationPoisonCloud::minSpeed);
  schema.Field("minSpeedOverTime", &EliminationPoisonCloud::minSpeedOverTime);
  schema.Field("catchUpTime", &EliminationPoisonCloud::catchUpTime);
  schema.Field("catchUpTimeOverTime", &EliminationPoisonCloud::catchUpTimeOverTime);
}

// It rolls along the road, the arena's first spline; the menu's below it are not looked at.
void EliminationPoisonCloud::OnStart() {
  splineFollower = GetComponent<engine::SplineFollower>();
  if (!splineFollower) return;
  const Ref<Road> road = Road::Instance;
  splineFollower->spline =
      road && road->splineComputer ? road->splineComputer : FindComponent<Spline>();
}

void EliminationPoisonCloud::OnUpdate() {
  const Ref<EliminationGameMode> mode = EliminationGameMode::Instance;
  if (!splineFollower) return;
  const bool racing = mode && mode->GetState() == EliminationGameMode::State::Racing;
  splineFollower->SetEnabled(racing);
  if (!racing) return;
  minSpeed += minSpeedOverTime * Time::Delta();
  catchUpTime += catchUpTimeOverTime * Time::Delta();

  Vec3 centre{0};
  int count = 0;
  for (const Ref<SceneObject>& player : mode->PlayersAlive()) {
    const Ref<VehicleController> vehicle = player->GetComponent<VehicleController>();
    if (!vehicle || !vehicle->body) continue;
    centre += vehicle->body->Position();
    ++count;
  }
  // With nobody left to follow it keeps its slowest pace.
  float speed = minSpeed;
  if (count > 0 && catchUpTime > 0) {
    centre /= static_cast<float>(count);
    speed = std::max(minSpeed, Length(centre - Object().Position()) / catchUpTime);
  }
  splineFollower->followSpeed = speed;
}

void EliminationPoisonCloud::OnTriggerEnter(Collider& other) {
  const Ref<VehicleController> vehicle = VehicleOf(other);
  const Ref<EliminationGameMode> mode = EliminationGameMode::Instance;
  if (vehicle && mode && vehicle->IsLocalPlayer()) mode->EliminatePlayer(vehicle->owner);
}

}  // namespace game
