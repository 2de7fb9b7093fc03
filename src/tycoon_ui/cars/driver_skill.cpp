/*
 * Loads, saves and upgrades the level of one driver's skill, under a save key made of the driver's
 * id and the skill type's name. Upgrade trusts neither its own level nor the driver on screen: it
 * reads both again from the save, checks the maximum and the points, and only then stores the new
 * level. Afterwards it reloads the garage's current driver, so that an open screen shows the
 * points that are left.
 */
#include "tycoon_ui/cars/driver_skill.h"

#include "framework/save/game_state_controller.h"
#include "framework/statistics/stats_manager.h"
#include "framework/text/script_localization.h"
#include "tycoon/economy/economy.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/cars/driver.h"
#include "tycoon_ui/cars/driver_data.h"
#include "tycoon_ui/cars/driver_skill_data.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

// At level 5 a skill whose base cost is 1 costs 1 - 5 * 0.02 = 0.9.
constexpr float kEnergySavedPerLevel = 0.02f;
constexpr float kDurationPerLevel = 0.1f;

std::string LevelKey(const DriverSkill& skill) {
  return fmt::format("Skill-{}-{}", skill.driver->id, EnumName(skill.data->type));
}

void CountUpgradeOf(const DriverData& driver) {
  const Ref<CarData> car = GarageController::instance->GetCarOfDriver(driver.id);
  // Without a car for this driver there is no statistic to count the upgrade under.
  if (!car) return;
  constexpr auto kUpgrades = CarStatSubStatId::DriverUpgrades;
  StatsManager::instance->UpdateStat(car->statId, kUpgrades, CumulativeStat(kUpgrades, 1));
}

}  // namespace

void DriverSkill::Initialize() {
  level = SaveStore().GetDataInt(LevelKey(*this), GameState::GlobalData);
}

void DriverSkill::Upgrade() {
  namespace notices = ScriptLocalization::Notification;
  Initialize();
  if (level >= data->maxLevel) return;
  // Loaded afresh, since the car may have driven laps while its screen was open.
  const Driver learner(driver);
  if (learner.skillPoints < data->baseUpgradeCost) {
    UIController::instance->Notify(notices::NotEnoughSkillPoints());
    return;
  }

  ++level;
  SaveData();
  // The learner was loaded before the skill was saved, but it writes only its level and
  // experience, which the purchase leaves unchanged.
  learner.SaveData();
  CountUpgradeOf(*driver);
  if (const auto& shown = GarageController::instance->currentDriver) shown->Initialize();
  UIController::instance->Notify(
      fmt::format("{} {}", data->titleTranslationKey.Text(), notices::LeveledUp()));
}

void DriverSkill::SaveData() const {
  SaveStore().SetDataInt(LevelKey(*this), level, GameState::GlobalData);
}

float DriverSkill::GetEnergyCost(int targetLevel) const {
  const int levels = targetLevel == 0 ? level : targetLevel;
  return data->energyCost - kEnergySavedPerLevel * static_cast<float>(levels);
}

float DriverSkill::GetDuration(int targetLevel) const {
  const int levels = targetLevel == 0 ? level : targetLevel;
  return data->energyCost + kDurationPerLevel * static_cast<float>(levels);
}

float DriverSkill::GetRacingPointsPreMinute(int targetLevel) {
  return Economy::GetAutomaticRacingPointsPerMinute(targetLevel);
}

}  // namespace game
