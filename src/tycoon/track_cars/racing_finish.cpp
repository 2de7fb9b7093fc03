/*
 * Banks lap income until the finish line is touched, then pays it out. `FinishRace` raises
 * `cashStored` and `lapsWorthOfCash`, and `Touched` clears both: the first is the money, the
 * second only feeds the drawing of the piles. The income factor is cached, and worked out again on
 * start and when the garage reports a track upgrade.
 */
#include "tycoon/track_cars/racing_finish.h"

#include "engine/content/schema.h"
#include "engine/render/effects/particle_system.h"
#include "engine/ui/world/world_text.h"
#include "framework/statistics/stats_manager.h"
#include "tycoon/economy/cash_display.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon/level/level_settings.h"
#include "tycoon/track_cars/city_car_race.h"
#include "tycoon/track_cars/track_income.h"
#include "tycoon/track_cars/track_upgrades.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/ui_controller.h"

namespace game {

namespace {

/// A lap of the player's own car counts as this many.
constexpr int kPlayerLapWorth = 5;

void CountLevelStat(LevelStatSubStatId id, double amount) {
  StatsManager::instance->UpdateCurrentLevelStat(id, CumulativeStat(id, amount));
}

}  // namespace

void RacingFinish::Describe(Schema<RacingFinish>& schema) {
  schema.Required("cashText", &RacingFinish::cashText);
  schema.Required("cashEffect", &RacingFinish::cashEffect);
  schema.Required("cashPileContainer", &RacingFinish::cashPileContainer);
  schema.Action("Touched", &RacingFinish::Touched);
  schema.Readout("cashStored", &RacingFinish::CashStored);
}

void RacingFinish::OnEnable() {
  ListenWhileEnabled(GarageController::OnTrackUpgraded, &RacingFinish::CalculateLapIncomeModifier);
}

// The factor is worked out here too, so that it is right before any upgrade is reported. The piles
// are gathered before `UpdateUI` has to draw them.
void RacingFinish::OnStart() {
  CalculateLapIncomeModifier();
  cashPile = cashPileContainer->Children();
  UpdateUI();
}

void RacingFinish::CalculateLapIncomeModifier() {
  _trackIncomeModifier = TrackUpgradeFactor(DepartmentUpgradeType::LapIncome,
                                            LevelSettings::instance->lapIncomeIncreasePercentage);
}

// The factor applies as the lap ends, so a later upgrade leaves stored cash alone. With a unit of
// 200 and a factor of 1.2, the player's car adds 200 * 5 * 1.2 = 1200 and another car 240.
void RacingFinish::FinishRace(const CityCarRace& car) {
  const int laps = car.IsPlayerCar() ? kPlayerLapWorth : 1;
  cashStored += TrackIncomeUnit() * laps * _trackIncomeModifier;
  lapsWorthOfCash += laps;
  UpdateUI();
}

void RacingFinish::Touched() {
  if (cashStored <= 0) return;
  cashEffect->Play();
  PayTrackIncome(cashStored, cashPileContainer->Position());
  MissionController::instance->AddProgress(1, MissionType::CollectRaceMoney);
  CountLevelStat(LevelStatSubStatId::LapIncomeAmount, cashStored);
  CountLevelStat(LevelStatSubStatId::LapIncomeCollectionTimes, 1);

  // Cleared only after the payment and the statistics have read the amount.
  cashStored = 0;
  lapsWorthOfCash = 0;
  UpdateUI();
  SaveStore().SaveGame();
}

void RacingFinish::UpdateUI() {
  cashText->SetText("<sprite=2>" + UIController::GetNumberAsString(cashStored, 2));
  ShowCashPiles(cashPile, lapsWorthOfCash);
}

}  // namespace game
