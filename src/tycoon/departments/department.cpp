/*
 * Sets up a shop from its saved data when the level has loaded, and answers taps on it. Initialize
 * first prepares it as closed, then opens it if it was bought before, and connects its queue, its
 * purchase and its bonus car spawn point. A tap on a closed shop tries to buy it, and a tap on an
 * open one brings up the upgrade popup. Buying and restoring meet in Unlock, which sets the state
 * and reloads the saved values.
 */
#include "tycoon/departments/department.h"

#include "engine/content/schema.h"
#include "engine/ui/world/sprite_renderer.h"
#include "engine/ui/world/world_text.h"
#include "framework/flow/game_controller.h"
#include "framework/player/player_controller.h"
#include "framework/statistics/stats_manager.h"
#include "framework/text/script_localization.h"
#include "services/analytics/analytics_controller.h"
#include "services/audio/audio_controller.h"
#include "tycoon/customers/queue.h"
#include "tycoon/departments/desk.h"
#include "tycoon/departments/garage_data.h"
#include "tycoon/departments/purchaseable.h"
#include "tycoon/economy/economy_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon/level/level_settings.h"
#include "tycoon/level/unit.h"
#include "tycoon/repair_bay/bonus_car_spawnpoint.h"
#include "tycoon/track_cars/car_waypoint.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/ui_controller.h"

namespace game {

void Department::Describe(Schema<Department>& schema) {
  // The content key is "kind" although the member is called type, so a rename of the member must
  // leave the string alone.
  schema.Required("kind", &Department::type);
  schema.Required("data", &Department::data);
  schema.Field("carStatType", &Department::carStatType);
  schema.Field("A", &Department::A);
  schema.Field("B", &Department::B);
  schema.Field("C", &Department::C);
  schema.Field("D", &Department::D);
  schema.Field("productQualityUpgradeBase", &Department::productQualityUpgradeBase);
  schema.Field("customersServedBase", &Department::customersServedBase);
  schema.Field("employeeHireCostBase", &Department::employeeHireCostBase);
  schema.Field("productQualityLevelMax", &Department::productQualityLevelMax);
  schema.Field("employeeTrainingLevelMax", &Department::employeeTrainingLevelMax);
  schema.Field("employeeCountMax", &Department::employeeCountMax);
  schema.Field("milestones", &Department::milestones);

  schema.Required("purchaseable", &Department::purchaseable);
  schema.Required("queue", &Department::queue);
  schema.Required("desks", &Department::desks);
  schema.Field("departmentWaypoint", &Department::departmentWaypoint);
  schema.Field("deskWaypoint", &Department::deskWaypoint);
  schema.Required("storeEntranceWaypoint", &Department::storeEntranceWaypoint);
  schema.Required("managerWaypoint", &Department::managerWaypoint);
  schema.Required("bonusCarSpawnPoint", &Department::bonusCarSpawnPoint);
  schema.Required("carServiceQueueWaypoint", &Department::carServiceQueueWaypoint);
  schema.Required("carServiceEntryWaypoint", &Department::carServiceEntryWaypoint);
  schema.Required("carServiceInsideWaypoint", &Department::carServiceInsideWaypoint);

  schema.Required("buildings", &Department::buildings);
  schema.Required("spawnPoint", &Department::spawnPoint);
  schema.Required("lockedShop", &Department::lockedShop);
  schema.Field("lockedShopInstance", &Department::lockedShopInstance);
  schema.Required("unlockedShop", &Department::unlockedShop);
  schema.Required("visualUpgradeContainer", &Department::visualUpgradeContainer);
  schema.Field("cargoObjects", &Department::cargoObjects);
  schema.Required("upgradeArrows", &Department::upgradeArrows);
  schema.Field("titleText", &Department::titleText);
  schema.Required("icon", &Department::icon);
  schema.Required("cash", &Department::cash);
  schema.Field("onBought", &Department::onBought);

  schema.Action("Touched", &Department::Touched);
  schema.Action("SetCash", &Department::SetCash);
  schema.Action("UpgradeProductValue", &Department::UpgradeProductValue);
  schema.Action("UpgradeEmployeeCount", &Department::UpgradeEmployeeCount);
  schema.Readout("state", &Department::state);
  schema.Readout("cashier", &Department::cashier);
  schema.Readout("productValue", &Department::productValue);
  schema.Readout("productQualityLevel", &Department::productQualityLevel);
}

void Department::OnCreate() { unit = GetComponent<Unit>(); }

void Department::OnEnable() {
  ListenWhileEnabled(GameController::OnLevelLoaded, &Department::Initialize);
  ListenWhileEnabled(PlayerController::OnCurrencyUpdated, &Department::UpdateUpgradeArrows);
}

void Department::Initialize() {
  // A second level event must not run this again: it would add the minions to miniMechanics twice.
  if (initialized) return;
  unit->Initialize();
  // Runs first for bought shops too; Unlock then replaces the closed look.
  Lock();
  if (unit->GetData(Unit::DataType::Unlocked, 0) == 1) Unlock();
  queue->Initialize(this);
  // The owner is set before Initialize, so that it can be used there; the spawn point below keeps
  // the same order.
  purchaseable->department = this;
  purchaseable->Initialize();
  ShowSign();

  bonusCarSpawnPoint->department = this;
  bonusCarSpawnPoint->Initialize();

  for (const Ref<MinionData>& minion : data->minions) {
    miniMechanics.push_back({.data = minion, .department = this});
    // Loaded through back(), so the values land in the stored element and not in a copy.
    miniMechanics.back().Load();
  }
  // Set last, since taps are ignored until it is true.
  initialized = true;
}

// Despite its name it never closes an open shop: the state stays as it is, and only a shop that is
// not open gets the closed look.
void Department::Lock() {
  if (!IsOpen()) ShowClosed();
  LoadUnitData();
  SetEconomyValues();
  UpdateUI();
}

// Serves both a purchase and a shop restored on load. What belongs to a purchase alone, such as
// the fanfare and onBought, stays in TryToBuy.
void Department::Unlock() {
  // Counts the shop as built only when it goes from closed to open.
  if (!IsOpen()) {
    LevelSettings::instance->AddBuiltShop();
    state = State::Open;
    ShowOpen();
  }
  if (const auto mission = UnlockMissionType(type)) {
    MissionController::instance->AddProgress(1, *mission);
  }
  RecordStat(CompletableStat(DepartmentStatSubStatId::ShopUnlocked, true));
  LoadUnitData();
  LoadSupervisor();
  SetEconomyValues();
  UpdateUI();
}

// The second arguments stand in for values not saved yet: no cash, level 1 for product and
// training, and one employee.
void Department::LoadUnitData() {
  cashier = unit->GetData(Unit::DataType::Cash, 0);
  productQualityLevel = unit->GetDataInt(Unit::DataType::ProductLevel, 1);
  employeeTrainingLevel = unit->GetDataInt(Unit::DataType::EmployeeLevel, 1);
  employeeCount = unit->GetDataInt(Unit::DataType::EmployeeCount, 1);
}

void Department::Touched() {
  // An open popup keeps taps from reaching the shop behind it.
  if (!initialized || !UIController::instance->OpenPopups().empty()) return;
  AnalyticsController::instance->LogCustomEvent("TouchedDepartment", unit->GetId());
  if (!IsOpen()) {
    TryToBuy();
    return;
  }
  // The popup is opened by kind alone, so the shop has to be named first.
  GarageController::instance->SetCurrentDepartment(this);
  UIController::instance->Popup(PopupType::DepartmentUpgrade);
}

void Department::TryToBuy() {
  if (!purchaseable->Purchase()) {
    UIController::instance->Notify(ScriptLocalization::Phrases_Manager::NotEnoughCash());
    return;
  }
  AnalyticsController::instance->LogEvent("UnlockedDepartment",
                                          Json::Object({{"department", unit->GetId()}}));
  // Saved as 1, the value that Initialize looks for, and before Unlock, which reads the unit's
  // data again.
  unit->SetData(Unit::DataType::Unlocked, 1);
  Unlock();
  // A new shop changes what the city earns a minute, which idle pay and boosts read.
  EconomyController::instance->FireUpgradeEvent();
  AudioController::instance->PlaySFX(SFX::Fanfare1);
  onBought.Raise();
}

// Gives None for Paintjob, which has no entry here. Without a default case, a compiler that checks
// enum switches can point out a new type.
LevelStatSubStatId Department::GetStatId(Type depType) {
  switch (depType) {
    case Type::Tires:
      return LevelStatSubStatId::TiresDepartmentStats;
    case Type::Engines:
      return LevelStatSubStatId::EngineDepartmentStats;
    case Type::Steering:
      return LevelStatSubStatId::SteeringDepartmentStats;
    case Type::Suspension:
      return LevelStatSubStatId::SuspensionDepartmentStats;
    case Type::Refueling:
      return LevelStatSubStatId::OilDepartmentStats;
    case Type::Tuning:
      return LevelStatSubStatId::TuningDepartmentStats;
    case Type::Paintjob:
      break;
  }
  return LevelStatSubStatId::None;
}

// Files the update in the current level under the entry for this shop's type.
void Department::RecordStat(const Stat& update) const {
  StatsManager::instance->UpdateCurrentLevelStat(GetStatId(type), update);
}

}  // namespace game
