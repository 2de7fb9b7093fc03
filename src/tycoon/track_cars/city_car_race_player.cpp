/*
 * Adds what sets the player's cars apart: they wait parked, race when tapped, earn rewards for
 * each lap and drive back to their place. `SetAsPlayerCar` must run before the delayed
 * `Initialize`, which calls `InitializePlayerCar`. `StartOuting` then begins a run, and
 * `CompleteLap` calls `RewardDriver` and, after the last lap, `ReturnToParking`.
 */
#include "framework/player/player_controller.h"
#include "framework/statistics/stats_manager.h"
#include "tycoon/track_cars/car_waypoint.h"
#include "tycoon/track_cars/city_car_race.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/cars/driver_data.h"
#include "tycoon_ui/cars/player_car.h"
#include "tycoon_ui/characters/character_data.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/ui_controller.h"

namespace game {

namespace {

constexpr int kLapXP = 10;
constexpr int kLapRacingPoints = 20;
constexpr float kSpeedPerCarLevel = 0.5f;
/// How far ahead of the car the text of a lap's rewards rises.
constexpr float kRewardTextLead = 10;

}  // namespace

void CityCarRace::SetAsPlayerCar(const PlayerCar& owner) {
  carData = owner.GetCarData();
  parkEntryWaypoint = owner.GetParkEntryWaypoint();
  parkWaypoint = owner.GetParkWaypoint();
  isPlayerCar = true;
}

void CityCarRace::InitializePlayerCar() {
  car = Car(carData);
  driver = Driver(carData->driver);
  StopRacing();
  UI->SetLocalPosition(carData->uiPosition);
}

void CityCarRace::StartOuting() {
  if (!car.unlocked) return;
  MissionController::instance->AddProgress(1, MissionType::StartPlayerCarRacing);
  // A parked car keeps the state of its last run, so fuel, laps and waiting time start afresh
  // here. `StopRacing` has already cleared `exitingScene`.
  fuel = _maxFuel;
  refuelNeeded = false;
  lapsRaced = 0;
  waitedForRepairOrRefuel = 0;
  StartRacing();
}

float CityCarRace::CarLevelSpeed() const {
  // Level 4, for example, adds 2 to the speed.
  return static_cast<float>(car.GetLevel()) * kSpeedPerCarLevel;
}

void CityCarRace::RewardDriver() {
  PlayerController& player = *PlayerController::instance;
  driver.AddXP(kLapXP);
  player.AddCurrency(CurrencyType::RacingPoints, kLapRacingPoints);
  UIController::instance->TextFX(
      fmt::format("{}<br>{}XP<br><sprite=1>{}", driver.data->character->title, kLapXP,
                  kLapRacingPoints),
      Object().Position() + Object().Forward() * kRewardTextLead);
  // Paid with each lap on top of the fixed 20, and not shown in the text.
  player.AddCurrency(CurrencyType::RacingPoints, driver.GetAutomaticRacingPointsPerMinute());
  StatsManager::instance->UpdateStat(carData->statId, CarStatSubStatId::TycoonLapsDriven,
                                     CumulativeStat(CarStatSubStatId::TycoonLapsDriven, 1));
}

void CityCarRace::ReturnToParking() {
  log::Info("RTB");
  // `CompleteLap` has set `exitingScene` by now; without it the parking waypoints would not lead
  // the car in.
  SetDestination(parkEntryWaypoint);
}

void CityCarRace::DriveIntoParking() { SetDestination(parkWaypoint); }

void CityCarRace::Park() {
  StopRacing();
  StopWheels();
}

}  // namespace game
