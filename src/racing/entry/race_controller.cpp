/*
 * Starts races and keeps the player's chosen car. Initialize restores the claim count and the car
 * from the save; StartRace then checks the race, clears the last race's outcome, hands a driver to
 * the garage and loads the track. On the track AddCollectedReward gathers pickups in
 * `racingRewards`, which the reward methods of this class later turn into pay. Listeners follow
 * the car and the pickups through the two static events.
 */
#include "racing/entry/race_controller.h"

#include "engine/content/schema.h"
#include "framework/flow/game_controller.h"
#include "framework/save/game_state_controller.h"
#include "net/session/network.h"
#include "online/items/vehicle_definition.h"
#include "racing/entry/race_data.h"
#include "racing/entry/race_keys.h"
#include "services/analytics/analytics_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/cars/driver.h"
#include "tycoon_ui/characters/character_data.h"
#include "tycoon_ui/ui_controller.h"

namespace game {

void RacingReward::Describe(engine::Schema<RacingReward>& schema) {
  schema.Field("currency", &RacingReward::currency);
  schema.Field("amount", &RacingReward::amount);
  schema.Field("type", &RacingReward::type);
}

void RaceController::Describe(Schema<RaceController>& schema) {
  schema.Required("currentCar", &RaceController::currentCar);
  schema.Required("basicCars", &RaceController::basicCars);
  schema.Field("maxRacingPoints", &RaceController::maxRacingPoints);
  schema.Field("racingPointRewardCooldownInSeconds",
               &RaceController::racingPointRewardCooldownInSeconds);
  schema.Field("racePositionUpdateInterval", &RaceController::racePositionUpdateInterval);
  schema.Field("boostPrefab", &RaceController::boostPrefab);
  schema.Readout("lastRacePosition", &RaceController::lastRacePosition);
  schema.Readout("racingPointsReward", &RaceController::racingPointsReward);
  schema.Readout("cashReward", &RaceController::cashReward);
  schema.Readout("customerReward", &RaceController::customerReward);
  schema.Readout("pickups", [](const RaceController& races) {
    return static_cast<int>(races.racingRewards.size());
  });
  schema.Readout("driverXPForLastRace", &RaceController::GetDriverXPForLastRace);
  // What the save holds for the current car's driver.
  schema.Readout("driverXP", [](const RaceController& races) {
    // A Driver is built just for this reading; without a car or a driver it shows 0.
    return races.currentCar && races.currentCar->driver ? Driver(races.currentCar->driver).xp : 0;
  });
}

void RaceController::OnCreate() { BecomeInstance(*this, instance); }

void RaceController::Initialize() {
  _claimedRacingPointRewards = SaveStore().GetDataInt(race_keys::kClaimed, race_keys::kScope, 0);
  // The car set in the content is the default, so `currentCar` must be there before this runs. A
  // saved id that the garage no longer has leaves that car in place.
  SetCurrentCar(SaveStore().GetData(DataType::CurrentCar, race_keys::kScope, currentCar->id));
  initialized = true;
}

void RaceController::StartRace(Ref<RaceData> raceData, std::optional<Character> boss,
                               bool challenge) {
  if (!raceData) {
    log::Error("There is no race to start");
    return;
  }
  // Both tests come before any state changes, so a refused race leaves the last one's results as
  // they were.
  if (GameController::SceneIndexFromName(raceData->scenename) < 0) {
    log::Error("The race {} has no track named {}", raceData->id, raceData->scenename);
    return;
  }
  isChallenge = challenge;
  raceMode = challenge ? RaceMode::Challenge : RaceMode::Regular;
  // Read before `boss` is moved from below. A boss without data gives an empty name, as does no
  // boss.
  bossRaceRival = boss && boss->data ? boss->data->title : std::string();
  if (boss) currentBoss = std::move(boss);
  AnalyticsController::instance->LogCustomEvent("StartRacing", raceData->scenename, {}, true);
  UIController::instance->HidePopups();
  currentRace = raceData;

  // Nothing of an earlier race may count for this one, least of all a win.
  lastRacePosition = -1;
  lastRaceTime = -1;
  leftBeforeFinish = false;
  racingRewards.clear();
  GameController::instance->acquiredRacingPoints = 0;

  // The garage shares this very object, so the XP that the race's pay adds to `currentDriver`
  // reaches the garage's driver too.
  currentDriver = std::make_shared<Driver>(currentCar->driver);
  GarageController::instance->SetCurrentDriver(currentDriver);
  // The car must be the local player's before the track's mode looks for it.
  if (net::Network::instance) net::Network::SetMode(net::NetworkMode::Local);
  // Comes last, since the track relies on the race, the driver and the network mode set above.
  GameController::instance->LoadRacing(raceData->scenename);
}

void RaceController::SetCurrentCar(Ref<CarData> car) {
  currentCar = car;
  // Field and save are both written before the event, so a listener finds the new car in either.
  // `car` must not be null.
  SaveStore().SetData(DataType::CurrentCar, car->id, race_keys::kScope);
  OnCarChanged.Raise();
}

void RaceController::SetCurrentCar(std::string_view id) {
  for (const Car& car : GarageController::instance->playerCars) {
    // Goes through the other overload, which saves the choice and tells the listeners; the first
    // match ends the search.
    if (car.data->id == id) return SetCurrentCar(car.data);
  }
}

Car RaceController::GetCurrentCarInstance() const { return Car(currentCar); }

Ref<VehicleDefinition> RaceController::GetRandomBasicCar() const {
  return basicCars.empty() ? nullptr : basicCars.front();
}

void RaceController::AddCollectedReward(const RacingReward& reward) {
  // Added before the event, so that listeners already see the new pickup in GetRewards.
  racingRewards.push_back(reward);
  OnRacingRewardCollected.Raise();
}

int RaceController::GetDriverXPForLastRace() const {
  // One XP for every ten racing points, rounded down: 57 points give 5. The points are taken
  // before any multiplier.
  return static_cast<int>(std::floor(racingPointsReward / 10));
}

}  // namespace game
