/*
 * Sells a pump for cash, remembers the purchase per level in the save store, and fills the car
 * that reserved it. Reserve must come before StartRefuel, because OnUpdate and Finish use the car
 * that Reserve stored. From then on OnUpdate raises the car's fuel a little per frame until Finish
 * frees the pump and sends the car on.
 */
#include "tycoon/gas_station/gas_pump.h"

#include "engine/content/schema.h"
#include "engine/modelling/model.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/world/world_text.h"
#include "framework/flow/game_controller.h"
#include "framework/player/player_controller.h"
#include "framework/save/game_state_controller.h"
#include "framework/statistics/stats_manager.h"
#include "tycoon/boosts/boost_cooldown_display.h"
#include "tycoon/economy/cash_display.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon/track_cars/car_waypoint.h"
#include "tycoon/track_cars/city_car_race.h"
#include "tycoon_ui/missions/mission_controller.h"

namespace game {

void GasPump::Describe(Schema<GasPump>& schema) {
  schema.Required("id", &GasPump::id);
  schema.Required("cost", &GasPump::cost);
  schema.Field("refuelTime", &GasPump::refuelTime);
  schema.Required("refuelWaypoint", &GasPump::refuelWaypoint);
  schema.Required("successEffect", &GasPump::successEffect);
  schema.Required("costText", &GasPump::costText);
  schema.Required("renderer", &GasPump::renderer);
  schema.Field("lockedMaterial", &GasPump::lockedMaterial);
  schema.Field("unlockedMaterial", &GasPump::unlockedMaterial);
  schema.Field("cooldownActivator", &GasPump::cooldownActivator);
  schema.Field("unlitMesh", &GasPump::unlitMesh);
  schema.Field("litMesh", &GasPump::litMesh);
  schema.Action("Touched", &GasPump::Touched);
  schema.Action("Unlock", &GasPump::Unlock);
  schema.Readout("isUnlocked", &GasPump::IsUnlocked);
}

void GasPump::OnEnable() {
  ListenWhileEnabled(GameController::OnLevelLoaded, &GasPump::Initialize);
  if (cooldownActivator) {
    ListenWhileEnabled(cooldownActivator->OnCooldownActivated, &GasPump::SwitchToLitModel);
    ListenWhileEnabled(cooldownActivator->OnCooldownEnded, &GasPump::SwitchToUnlitModel);
  }
  // Also run directly, so that a pump enabled after the level was announced still reads its state.
  Initialize();
}

void GasPump::Initialize() {
  isUnlocked = SaveStore().GetDataBool(UnlockedKey(), GameController::instance->currentLevel);
  UpdateUI();
}

void GasPump::Reserve(CityCarRace& car) {
  currentCar = car;
  state = State::Reserved;
}

void GasPump::OnUpdate() {
  if (!isRefueling) return;
  refuelTimeElapsed += Time::Delta();
  // Tested before the division, so the fraction below stays under 1 and a `refuelTime` of 0
  // finishes at once. With 5 seconds, 2 elapsed give a fuel of 0.4.
  if (refuelTimeElapsed >= refuelTime) return Finish();
  currentCar->SetFuel(refuelTimeElapsed / refuelTime);
}

// The pump is reset before the car is told, so it already counts as available while
// FinishRefueling runs.
void GasPump::Finish() {
  refuelTimeElapsed = 0;
  state = State::Available;
  isRefueling = false;
  currentCar->SetFuel(1);
  currentCar->FinishRefueling(
      GarageController::instance->GetBooster(BoosterType::RocketFuel).active);
}

void GasPump::Touched() {
  PlayerController& player = *PlayerController::instance;
  // Cash equal to the cost is enough. A pump already bought ignores the tap, so it is not paid for
  // twice.
  if (isUnlocked || player.GetCurrency(CurrencyType::Cash) < cost) return;
  Unlock();
  player.UseCurrency(CurrencyType::Cash, cost);
  // Saved last, once the flag is set and the cost is taken.
  SaveStore().SaveGame();
}

// Takes no cash; Touched does that. The check lets the effect, the mission progress and the
// statistic happen once per purchase, while the display is refreshed either way.
void GasPump::Unlock() {
  if (!isUnlocked) {
    isUnlocked = true;
    SaveStore().SetDataBool(UnlockedKey(), true, GameController::instance->currentLevel);
    successEffect->Play();
    MissionController::instance->AddProgress(1, MissionType::UnlockGasPump);
    StatsManager::instance->UpdateCurrentLevelStat(
        LevelStatSubStatId::GasPumpsUnlocked,
        CumulativeStat(LevelStatSubStatId::GasPumpsUnlocked, 1));
  }
  UpdateUI();
}

void GasPump::UpdateUI() {
  costText->Object().SetActive(!isUnlocked);
  costText->SetText(CashLabel(cost));
  renderer->SetMaterial(isUnlocked ? unlockedMaterial : lockedMaterial);
}

void GasPump::SwitchToLitModel() {
  if (litMesh) renderer->SetModel(litMesh);
}

void GasPump::SwitchToUnlitModel() {
  if (unlitMesh) renderer->SetModel(unlitMesh);
}

}  // namespace game
