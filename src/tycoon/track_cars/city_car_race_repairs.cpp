/*
 * Breaks cars and takes them through a shop, from `CreateAccident` to `RepairCar`. A broken car
 * decides at a route waypoint whether to turn off, then passes the lane entrance, perhaps a
 * waiting place, the shop's entrance and its inside, one waypoint action leading to the next. Cars
 * share a shop through two flags on the department, `repairStationEmpty` and `queueEmpty`, each
 * standing for room for one car. A car that clears a flag has to set it again, or the place stays
 * taken.
 */
#include "engine/animation/tween.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/effects/particle_system.h"
#include "engine/ui/world/sprite_renderer.h"
#include "tycoon/customers/emoji_controller.h"
#include "tycoon/departments/department.h"
#include "tycoon/departments/garage_data.h"
#include "tycoon/level/level_settings.h"
#include "tycoon/repair_bay/bonus_car_spawnpoint.h"
#include "tycoon/track_cars/car_waypoint.h"
#include "tycoon/track_cars/city_car_race.h"

namespace game {

namespace {

/// A car breaks down when a roll of 0 to 99, times the track's modifier, is above this.
constexpr float kSafeRoll = 80;
constexpr float kQueueCheckInterval = 0.1f;
constexpr float kNudgeSeconds = 0.25f;

bool IsOpen(const Ref<Department>& shop) { return shop && shop->IsOpen(); }

}  // namespace

void CityCarRace::RollForBreakdown() {
  // The timer runs only for an unbroken car below half a tank, and each time it reaches
  // `accidentAttemptThreshold` there is one roll.
  if (fixNeeded || fuel >= _maxFuel * 0.5f) return;
  accidentAttemptTime += Time::Delta();
  if (accidentAttemptTime < accidentAttemptThreshold) return;
  accidentAttemptTime = 0;
  const auto roll = static_cast<float>(Random::Shared().Range(0, 100));
  // With a modifier of 1, rolls 81 to 99 break the car, 19 in 100. At 0.9 it takes 89 or more, as
  // 0.9 times 89 is 80.1, and at 0.8 even a 99 gives only 79.2.
  if (_accidentProbabilityModifier * roll > kSafeRoll) CreateAccident();
}

void CityCarRace::CreateAccident() {
  if (!LevelSettings::instance || (isPlayerCar && exitingScene)) return;
  std::vector<Ref<Department>> openShops;
  std::ranges::copy_if(LevelSettings::instance->GetDepartments(), std::back_inserter(openShops),
                       IsOpen);
  if (!openShops.empty()) SendToDepartment(Random::Shared().Pick(openShops));
}

void CityCarRace::CreateAccident(DepartmentType shopType) {
  SendToDepartment(LevelSettings::instance->GetDepartmentWithType(shopType));
}

void CityCarRace::SendToDepartment(Ref<Department> fixDepartment) {
  if (!fixDepartment) return;
  fixTypeNeeded = fixDepartment->type;
  fixNeeded = true;
  fixIcon->SetSprite(fixDepartment->data->icon);
  fixIcon->Object().SetActive(true);
  // `breakEffect` is optional in the schema, and without it `fixEffect` does not play either.
  if (breakEffect) {
    fixEffect->Play();
    breakEffect->Play();
  }
}

bool CityCarRace::RepairStationEmpty() const {
  return IsOpen(targetDepartment) && targetDepartment->repairStationEmpty;
}

bool CityCarRace::RepairQueueSlotEmpty() const {
  return IsOpen(targetDepartment) && targetDepartment->queueEmpty;
}

void CityCarRace::ReserveStation() {
  targetDepartment->repairStationEmpty = false;
  _repairApproved = true;
}

void CityCarRace::ReserveWaitingPlace() {
  targetDepartment->queueEmpty = false;
  holdsWaitingPlace = true;
}

void CityCarRace::FreeWaitingPlace() {
  // The exchange lets only the holder free the place, and only once, so callers need not ask
  // whether the car holds it.
  if (std::exchange(holdsWaitingPlace, false)) targetDepartment->queueEmpty = true;
}

void CityCarRace::DecideOnRepair() {
  _repairApproved = false;
  targetDepartment = LevelSettings::instance->GetDepartmentWithType(fixTypeNeeded);
  // With station and waiting place both free, the station is claimed at once. With only the
  // station free, the car drives up without a claim; with only the waiting place free, it claims
  // that. With neither, or with the shop closed or missing, it drives on still broken and can
  // decide again on a later lap.
  if (RepairStationEmpty()) {
    // A car that waits there already has the first claim.
    if (RepairQueueSlotEmpty()) ReserveStation();
  } else if (RepairQueueSlotEmpty()) {
    ReserveWaitingPlace();
  } else {
    return SetNextWaypoint();
  }
  SetDestination(LevelSettings::instance->repairLaneEntrance);
}

void CityCarRace::EnterRepairLane() {
  if (MayEnterStation()) return SetDepartmentLocation();
  ReserveWaitingPlace();
  SetDestination(targetDepartment->carServiceQueueWaypoint);
}

void CityCarRace::WaitForStation() {
  if (RepairStationEmpty()) {
    ReserveStation();
    SetDepartmentLocation();
  } else if (waitedForRepairOrRefuel <= waitForRepairOrRefuelThreshold) {
    // The wait adds up over the whole outing, as a repair does not reset it. At 0.1 per check the
    // default limit of 10 allows about a hundred checks, some ten seconds.
    waitedForRepairOrRefuel += kQueueCheckInterval;
    // Entering the trigger again could start a second chain of checks, so the pending one is
    // stopped first.
    queueCheck.Stop();
    queueCheck = CallAfter(kQueueCheckInterval, &CityCarRace::CheckCurrentWaypointAction);
  } else {
    LeaveAngrily();
  }
}

void CityCarRace::SetDepartmentLocation() {
  FreeWaitingPlace();
  SetDestination(targetDepartment->carServiceEntryWaypoint);
}

void CityCarRace::LeaveAngrily() {
  FreeWaitingPlace();
  exitingScene = true;
  SetDestination(LevelSettings::instance->repairLaneExit);
  ShowEmoji(EmojiType::Angry);
}

void CityCarRace::EnterStation() {
  // A car that came without a claim may find the station taken by now.
  if (!MayEnterStation()) return LeaveAngrily();
  ReserveStation();
  targetDepartment->bonusCarSpawnPoint->targetCar = *this;
  goingToDepartment = true;
  SetDestination(targetDepartment->carServiceInsideWaypoint);
  log::Info("Going to department service point");
  StopWheels();
}

void CityCarRace::StopInStation() {
  BonusCarSpawnpoint& bay = *targetDepartment->bonusCarSpawnPoint;
  if (bay.IsRepairing()) return;
  UI->SetActive(false);
  bay.Activate();
  // Switched off so that the agent does not move the car from the pose set below; `SetDestination`
  // switches it on again.
  agent->SetEnabled(false);
  const Vec3 place = currentWaypoint->GetPosition();
  Object().SetPose({place.x, Object().Position().y, place.z}, FromEuler({0, 180, 0}));
}

void CityCarRace::RepairNudge() {
  if (std::exchange(_nudging, true)) return;
  tween::PunchRotation(model, nudgeVector, kNudgeSeconds).OnComplete([self = Ref(this)] {
    // The car may be destroyed before the tween ends.
    if (self) self->_nudging = false;
  });
}

void CityCarRace::RepairCar() {
  fixNeeded = false;
  goingToDepartment = false;
  _repairApproved = false;
  // Frees the station, which a car in `WaitForStation` notices at its next check.
  targetDepartment->repairStationEmpty = true;

  fixIcon->Object().SetActive(false);
  fixEffect->Stop();
  successEffect->Play();
  UI->SetActive(true);
  StartWheels();
  SetDestination(LevelSettings::instance->repairLaneExit);
  log::Info("Going to next waypoint after fixing");
}

}  // namespace game
