/*
 * Runs a track car's set-up, its upgraded values, the burning of fuel and choice of speed in each
 * frame, and taps. `Initialize` runs shortly after creation and either starts a visitor on its
 * route or leaves a player's car parked until a tap sends it out. While `isRacing` holds,
 * `OnUpdate` may set `refuelNeeded` or break the car, but the car acts on either only when it
 * reaches a waypoint that asks for it.
 */
#include "tycoon/track_cars/city_car_race.h"

#include "engine/content/schema.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/effects/particle_system.h"
#include "engine/ui/world/sprite_renderer.h"
#include "engine/ui/world/world_bar.h"
#include "framework/player/player_controller.h"
#include "framework/statistics/stats_manager.h"
#include "services/analytics/analytics_controller.h"
#include "services/audio/audio_controller.h"
#include "tycoon/customers/emoji_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon/level/level_settings.h"
#include "tycoon/track_cars/car_mesh_changer.h"
#include "tycoon/track_cars/car_model.h"
#include "tycoon/track_cars/car_waypoint.h"
#include "tycoon/track_cars/track_upgrades.h"
#include "tycoon_ui/missions/mission_controller.h"

namespace game {

namespace {

// Leaves the creator time to call `SetAsPlayerCar`, whose `isPlayerCar` and `carData` decide how
// `Initialize` goes on.
constexpr float kStartDelay = 0.2f;
constexpr std::string_view kWheelAnimation = "WheelTweenController";
/// A boost breaks the car when a roll of 0 to 99 is above this.
constexpr int kSafeBoostRoll = 90;

}  // namespace

void CityCarRace::Describe(Schema<CityCarRace>& schema) {
  schema.Required("modelParent", &CityCarRace::modelParent);
  schema.Required("models", &CityCarRace::models);
  schema.Required("UI", &CityCarRace::UI);
  schema.Required("fuelProgressBar", &CityCarRace::fuelProgressBar);
  schema.Required("fixIcon", &CityCarRace::fixIcon);
  schema.Required("fixEffect", &CityCarRace::fixEffect);
  schema.Required("boostEffect", &CityCarRace::boostEffect);
  schema.Required("successEffect", &CityCarRace::successEffect);
  schema.Field("breakEffect", &CityCarRace::breakEffect);
  schema.Field("type", &CityCarRace::type);
  schema.Field("route", &CityCarRace::route);
  schema.Field("maxFuelBase", &CityCarRace::maxFuelBase);
  schema.Field("baseSpeed", &CityCarRace::baseSpeed);
  schema.Field("boostedSpeedBase", &CityCarRace::boostedSpeedBase);
  schema.Field("boostedTimeBase", &CityCarRace::boostedTimeBase);
  schema.Field("accidentAttemptThreshold", &CityCarRace::accidentAttemptThreshold);
  schema.Field("waitForRepairOrRefuelThreshold", &CityCarRace::waitForRepairOrRefuelThreshold);
  schema.Field("nudgeVector", &CityCarRace::nudgeVector);
  schema.Action("Touched", &CityCarRace::Touched);
  schema.Readout("isRacing", &CityCarRace::IsRacing);
  schema.Readout("lapsRaced", &CityCarRace::LapsRaced);
  schema.Readout("fuel", &CityCarRace::Fuel);
  schema.Readout("fixNeeded", &CityCarRace::IsFixNeeded);
}

void CityCarRace::OnCreate() {
  agent = GetComponent<NavMeshAgent>();
  _emojiController = GetComponent<EmojiController>();
  CallAfter(kStartDelay, &CityCarRace::Initialize);
}

void CityCarRace::OnEnable() {
  ListenWhileEnabled(GarageController::OnTrackUpgraded, &CityCarRace::CalculateTrackUpgradedValues);
  // Upgrades made while the car was disabled were not heard, so the values are worked out anew.
  // Before set-up this is left to `Initialize`.
  if (initialized) CalculateTrackUpgradedValues();
}

void CityCarRace::Initialize() {
  // Comes first because a full tank is `_maxFuel`, which is 0 until then.
  CalculateTrackUpgradedValues();
  fuel = _maxFuel;
  type = DrawCityCarType(type);
  if (isPlayerCar) {
    InitializePlayerCar();
  } else {
    SetModel(models.at(0));
    StartRacing();
  }
  initialized = true;
}

void CityCarRace::CalculateTrackUpgradedValues() {
  const LevelSettings& level = *LevelSettings::instance;
  _maxFuel = maxFuelBase * TrackUpgradeFactor(DepartmentUpgradeType::GasConsumption,
                                              level.gasTankSizeIncreasePercentage);
  _accidentProbabilityModifier = TrackUpgradeFactor(DepartmentUpgradeType::AccidentProbability,
                                                    level.accidentProbabilityDecreasePercentage);
  // One factor scales both speeds: at 1.2 the default 10 and 20 become 12 and 24.
  const float speedFactor =
      TrackUpgradeFactor(DepartmentUpgradeType::TrackSpeed, level.trackSpeedIncreasePercentage);
  _speed = baseSpeed * speedFactor;
  _boostedSpeed = boostedSpeedBase * speedFactor;
}

void CityCarRace::SetModel(Template<SceneObject> chassis) {
  model = AttachCarModel(chassis, modelParent);
  // The wheel object may be switched off in the model, so inactive children are searched too.
  // Without it the car still drives, but `StartWheels` does nothing.
  wheelTweenController = model->FindDescendant(kWheelAnimation, Inactive::Include);
  if (!wheelTweenController) {
    log::Error("{} Missing or Typo in name! {}", kWheelAnimation, model->Name());
  }
  if (isPlayerCar) return;
  if (const auto body = model->GetComponentInChildren<CarMeshChanger>())
    body->InitializeForGarage();
}

void CityCarRace::StartRacing() {
  isRacing = true;
  FollowRoute();
  StartWheels();
  UI->SetActive(true);
  successEffect->Play();
}

void CityCarRace::StopRacing() {
  isRacing = false;
  exitingScene = false;
  UI->SetActive(false);
}

void CityCarRace::StartWheels() {
  if (!wheelTweenController) return;
  // The object found in the model serves as the pattern. Its copy is made on the first start and
  // from then on only switched on and off, so repeated starts add no further copies.
  if (!wheelTweenControllerInstance) {
    wheelTweenControllerInstance =
        Instantiate(wheelTweenController, wheelTweenController->Parent());
  }
  wheelTweenControllerInstance->SetActive(true);
}

void CityCarRace::StopWheels() {
  if (wheelTweenControllerInstance) wheelTweenControllerInstance->SetActive(false);
}

void CityCarRace::OnUpdate() {
  if (!initialized || !isRacing) return;
  BurnFuel();
  UpdateSpeed();
  RollForBreakdown();
  // With a tank of 50 this falls due below about 16.7. Only a refuelling or a new outing clears
  // it.
  if (fuel < _maxFuel / 3) refuelNeeded = true;
}

void CityCarRace::BurnFuel() {
  // An empty tank does not stop the car; `CompleteLap` looks at the fuel and ends the outing
  // there.
  if (fuel <= 0) return;
  fuel -= Time::Delta();
  fuelProgressBar->SetValue(fuel / _maxFuel);
}

void CityCarRace::UpdateSpeed() {
  // A tap's boost runs out with its timer, whereas the one from refuelling lasts until a
  // refuelling without it.
  if (boostedTimeLeft > 0 || fuelBoostEnabled) {
    // The maximum keeps a boost from slowing a fast car: with a base speed of 10, a player's car
    // at level 30 drives at 10 + 15 = 25, above a boosted 20.
    agent->speed = std::max(agent->speed, _boostedSpeed);
    if (boostedTimeLeft > 0) boostedTimeLeft -= Time::Delta();
  } else {
    agent->speed = isPlayerCar ? _speed + CarLevelSpeed() : _speed;
  }
}

void CityCarRace::Touched() {
  if (!isRacing) {
    if (isPlayerCar && initialized) StartOuting();
    return;
  }
  // `EnterStation` sets this and `RepairCar` clears it, so taps do nothing from the shop's
  // entrance until the repair is done.
  if (goingToDepartment) return;
  AnalyticsController::instance->LogCustomEvent("TouchedCityCarRace", EnumName(type), {}, true);
  if (boostedTimeLeft <= 0) Boost();
}

void CityCarRace::Boost() {
  boostedTimeLeft = boostedTimeBase;
  boostEffect->Play();
  PlayerController::instance->HapticLight();
  MissionController::instance->AddProgress(1, MissionType::BoostACar);
  // Rolls 91 to 99 break the car, 9 in 100. A car that is already broken is not rolled for, which
  // keeps the shop type it needs.
  if (!fixNeeded && Random::Shared().Range(0, 100) > kSafeBoostRoll) CreateAccident();
  StatsManager::instance->UpdateCurrentLevelStat(
      LevelStatSubStatId::CarsBoosted, CumulativeStat(LevelStatSubStatId::CarsBoosted, 1));
  AudioController::instance->PlaySFX(SFX::CarBoost);
}

void CityCarRace::ShowEmoji(EmojiType emoji) { _emojiController->ShowEmoji(emoji, UI); }

}  // namespace game
