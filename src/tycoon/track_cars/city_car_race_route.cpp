/*
 * Moves a track car from waypoint to waypoint: a destination is set, its trigger volume is
 * entered, and `CheckCurrentWaypointAction` picks what follows from the waypoint's flags and the
 * car's state. `waypointIndex` follows the route, while detours to a shop, the gas station or
 * parking change only `currentWaypoint`, so the index still marks where the car turned off. At a
 * `chooseNextLap` waypoint `CompleteLap` sends the car round again or out.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_system.h"
#include "framework/statistics/stats_manager.h"
#include "tycoon/customers/emoji_controller.h"
#include "tycoon/gas_station/gas_pump.h"
#include "tycoon/gas_station/gas_station.h"
#include "tycoon/level/level_settings.h"
#include "tycoon/market/market_failure_manager.h"
#include "tycoon/track_cars/car_waypoint.h"
#include "tycoon/track_cars/city_car_race.h"
#include "tycoon/track_cars/racing_finish.h"

namespace game {

namespace {

bool GasStationIsOpen() {
  const Ref<GasStation> station = LevelSettings::instance->gasStation;
  return station && station->Object().IsActiveInHierarchy();
}

}  // namespace

void CityCarRace::FollowRoute() {
  const auto& routes = LevelSettings::instance->carRoutes;
  const auto routeIndex = static_cast<size_t>(route);
  if (routeIndex >= routes.size()) return;
  // A player's car comes here on each outing, so the old list must go first.
  waypoints.clear();
  for (const Ref<SceneObject>& child : routes[routeIndex]->Children()) {
    child->AppendComponents(waypoints);
  }
  SetDestination(0);
}

void CityCarRace::SetDestination(int index) {
  waypointIndex = index;
  // Past the end the index still moves, but the car keeps its old destination.
  if (index < std::ssize(waypoints)) SetDestination(waypoints[index]);
}

void CityCarRace::SetDestination(Ref<CarWaypoint> waypoint) {
  agent->SetEnabled(true);
  currentWaypoint = waypoint;
  agent->SetDestination(waypoint->GetPosition());
}

void CityCarRace::OnTriggerEnter(Collider& other) {
  // Volumes that the car merely crosses on its way elsewhere have no effect.
  if (currentWaypoint && &other.Object() == &currentWaypoint->Object())
    CheckCurrentWaypointAction();
}

void CityCarRace::CheckCurrentWaypointAction() {
  // The first match wins. A flag whose condition does not hold, such as `chooseRefuel` with enough
  // fuel, falls through to the later tests and at last to the next waypoint.
  const CarWaypoint& here = *currentWaypoint;
  const LevelSettings& level = *LevelSettings::instance;

  if (here.spawnPoint) return SetDestination(0);

  if (here.chooseFix && fixNeeded) return DecideOnRepair();
  if (here.repairLaneEntrance) return EnterRepairLane();
  if (here.departmentQueueSlot && fixNeeded) return WaitForStation();
  if (here.departmentEntrance && fixNeeded) return EnterStation();
  if (here.departmentInside && fixNeeded) return StopInStation();
  // The lane runs beside the waypoint that follows the decision, and rejoins beyond it.
  if (here.repairLaneExit) return SetDestination(waypointIndex + 2);

  if (here.chooseRefuel && refuelNeeded && GasStationIsOpen()) {
    return SetDestination(level.gasStation->entryWaypoint);
  }
  if (here.refuelEntry && refuelNeeded) return TakeGasPump();
  if (here.refuelPoint && isBeingRefueled) return gasPump->StartRefuel();
  // The index has not moved during the detour, so a car that turned off at waypoint 6 goes on to
  // 7.
  if (here.refuelExit) return SetNextWaypoint();

  if (here.chooseNextLap) return CompleteLap();
  if (here.parkEntry && isPlayerCar && exitingScene) return DriveIntoParking();
  if (here.parkInside && isPlayerCar && exitingScene) return Park();
  if (here.exitPoint) return Object().Destroy();
  SetNextWaypoint();
}

void CityCarRace::TakeGasPump() {
  const GasStation& station = *LevelSettings::instance->gasStation;
  gasPump = station.GetAvailableGasPump();
  if (gasPump) {
    gasPump->Reserve(*this);
    isBeingRefueled = true;
    return SetDestination(gasPump->refuelWaypoint);
  }
  // The failure is reported only while there are pumps left to buy. `refuelNeeded` stays set, so
  // the car can try again on a later lap.
  if (!station.AllGasPumpsPurchased()) {
    MarketFailureManager::instance->ReportMarketFailure(MarketFailureType::NotEnoughGasPumps);
  }
  ShowEmoji(EmojiType::Angry);
  SetNextWaypoint();
}

void CityCarRace::FinishRefueling(bool boosted) {
  successEffect->Play();
  refuelNeeded = false;
  isBeingRefueled = false;
  fuelBoostEnabled = boosted;
  SetDestination(LevelSettings::instance->gasStation->exitWaypoint);
  StatsManager::instance->UpdateCurrentLevelStat(
      LevelStatSubStatId::CarsRefueled, CumulativeStat(LevelStatSubStatId::CarsRefueled, 1));
}

void CityCarRace::CompleteLap() {
  // Runs before the count goes up, so `LapsRaced` does not yet include this lap.
  LevelSettings::instance->racingFinish->FinishRace(*this);
  successEffect->Play();
  ++lapsRaced;
  if (isPlayerCar) RewardDriver();
  ShowEmoji(EmojiType::Happy);
  // An empty tank takes effect only here, at the end of a lap. Otherwise the fifth lap brings
  // `lapsRaced` to 5 and ends the outing.
  if (fuel > 0 && lapsRaced < kLapsPerOuting) return SetDestination(0);

  exitingScene = true;
  if (isPlayerCar) return ReturnToParking();
  log::Info("Going to scene exit waypoint after fuel ran out");
  SetDestination(LevelSettings::instance->carExitSouth);
}

}  // namespace game
