/*
 * Runs one repair at a time, from a car's arrival to the payment. Activate expects `department`
 * and `targetCar` to be set, resets the work and brings out the unlocked minions. OnUpdate then
 * adds the minions' work and Touched the player's, both through AddWork, which calls Collect once
 * `workRequired` is reached. `active` gates both sources, so nothing is added between repairs.
 */
#include "tycoon/repair_bay/bonus_car_spawnpoint.h"

#include "engine/content/schema.h"
#include "engine/render/effects/particle_system.h"
#include "framework/statistics/stat.h"
#include "services/analytics/analytics_controller.h"
#include "services/audio/audio_controller.h"
#include "tycoon/customers/emoji_controller.h"
#include "tycoon/departments/department.h"
#include "tycoon/staff/minion.h"
#include "tycoon/staff/minion_data.h"
#include "tycoon/track_cars/city_car_race.h"
#include "tycoon/track_cars/track_income.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/widgets/progress_bar_ui.h"

namespace game {

namespace {

/// The share of a repair that one tap does.
constexpr float kTapShare = 0.05f;
// A mechanic at the maximum level of 50 adds 0.5 to a rate that starts at 1.
constexpr float kRatePerMechanicLevel = 0.01f;

}  // namespace

void BonusCarSpawnpoint::Describe(Schema<BonusCarSpawnpoint>& schema) {
  schema.Field("minions", &BonusCarSpawnpoint::minions);
  schema.Required("progressBar", &BonusCarSpawnpoint::progressBar);
  schema.Required("fixEffect", &BonusCarSpawnpoint::fixEffect);
  schema.Required("workDisplay", &BonusCarSpawnpoint::workDisplay);
  schema.Field("workRequired", &BonusCarSpawnpoint::workRequired);
  schema.Action("Touched", &BonusCarSpawnpoint::Touched);
  schema.Readout("active", &BonusCarSpawnpoint::IsRepairing);
}

void BonusCarSpawnpoint::Initialize() {
  progressBar->Setup(0, 100, 0);
  SetActive(false);
}

void BonusCarSpawnpoint::SetActive(bool value) {
  active = value;
  workDisplay->SetActive(value);
}

void BonusCarSpawnpoint::Activate() {
  workDone = 0;
  activatedMinion = 0;
  workAmount = 1;
  manualWorkAmount = 1;
  Object().SetActive(true);
  SetActive(true);
  progressBar->SetValue(0);

  for (size_t i = 0; i < minions.size(); ++i) {
    Minion& minion = *minions[i];
    minion.Initialize();
    // Minions and mechanics are paired by index. The level is read now, so an upgrade during a
    // repair counts from the next one.
    minion.miniMechanic = department->miniMechanics.at(i);
    minion.Object().SetActive(false);
    AddSkillOf(minion.miniMechanic);
    // Brings out at most one minion a pass, so the one it picks has already been set up. With 2
    // unlocked out of 4, the first two passes each bring one out and the others do nothing.
    SpawnMinionIfUnlocked();
  }
}

void BonusCarSpawnpoint::AddSkillOf(const MiniMechanic& mechanic) {
  const MiniMechanic::Type type = mechanic.data->type;
  // These two types strengthen taps, the rest the minions' pace: a Welder at level 10 raises
  // `manualWorkAmount` by 0.1, a Washer at level 20 `workAmount` by 0.2.
  const bool helpsTaps =
      type == MiniMechanic::Type::Welder || type == MiniMechanic::Type::TireChanger;
  (helpsTaps ? manualWorkAmount : workAmount) +=
      static_cast<float>(mechanic.level) * kRatePerMechanicLevel;
}

void BonusCarSpawnpoint::SpawnMinionIfUnlocked() {
  if (activatedMinion >= department->minionsUnlocked || activatedMinion >= std::ssize(minions))
    return;
  Minion& minion = *minions[activatedMinion++];
  minion.Object().SetActive(true);
  minion.StartWorking(*this);
}

void BonusCarSpawnpoint::OnUpdate() {
  // Two minions at a `workAmount` of 1.2 do 2.4 a second, so the default 120 takes them 50 seconds
  // without taps.
  if (active) AddWork(Time::Delta() * static_cast<float>(activatedMinion) * workAmount);
}

void BonusCarSpawnpoint::Touched() {
  if (!active) return;
  fixEffect->Play();
  targetCar->RepairNudge();
  AnalyticsController::instance->LogCustomEvent("TouchedBonusCar", {}, {}, true);
  // Brings out a minion that was unlocked during the repair. It comes before AddWork, which may
  // finish the repair and stop the minions; one started after that would go on working.
  SpawnMinionIfUnlocked();
  AddWork(workRequired * kTapShare * manualWorkAmount);
}

void BonusCarSpawnpoint::AddWork(float amount) {
  workDone += amount;
  // The last step may overshoot the required work, so the bar is capped at 100.
  progressBar->SetValue(std::min(workDone / workRequired, 1.0f) * 100);
  if (workDone >= workRequired) Collect();
}

void BonusCarSpawnpoint::Collect() {
  // Comes first, so that further taps and updates add no work and the repair pays once.
  SetActive(false);
  PayTrackIncome(TrackIncomeUnit(), Object().Position());
  targetCar->RepairCar();
  targetCar->ShowEmoji(EmojiType::Happy);
  targetCar = nullptr;
  for (const Ref<Minion>& minion : minions) minion->StopWorking();

  MissionController::instance->AddProgress(1, MissionType::FixCars);
  department->RecordStat(CumulativeStat(DepartmentStatSubStatId::CarsRepaired, 1));
  AudioController::instance->PlaySFX(SFX::Repair);
}

}  // namespace game
