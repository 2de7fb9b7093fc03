/*
 * Turns a shop's levels into its prices, sale value and service time, and applies upgrades to
 * those levels. Each upgrade stores the raised level in the unit, derives all values again,
 * reports to missions and analytics, and announces itself last. The announcement has to come after
 * `SetEconomyValues`, because `EconomyController` then sums the shops' fresh `productValue` and
 * `customersServed`. The milestone queries at the end read the same `milestones` list that drives
 * the sale value and the decorations.
 */
#include "framework/statistics/stat.h"
#include "platform/services/remote_settings.h"
#include "services/analytics/analytics_controller.h"
#include "tycoon/departments/department.h"
#include "tycoon/departments/garage_data.h"
#include "tycoon/economy/economy.h"
#include "tycoon/economy/economy_controller.h"
#include "tycoon/economy/milestone_levels.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon/level/unit.h"
#include "tycoon/staff/supervisor_data.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/missions/mission_controller.h"

namespace game {
namespace {

constexpr int kMilestonesBeforeMinions = 3;

void ReportLevel(std::string_view event, const Unit& unit, int level) {
  AnalyticsController::instance->LogCustomEvent(event, unit.GetId(), ToText(level));
}

}  // namespace

// Works from the levels alone and overwrites the earlier results, so it can be called again after
// any change without effects piling up.
void Department::SetEconomyValues() {
  const auto costOfLevels = [this](int count) {
    return Economy::GetProductValueUpgradeCostForLevels(
        productQualityUpgradeBase, C, productQualityLevel, productQualityLevel + count);
  };
  upgradeProductValueCost =
      Economy::GetProductValueUpgradeCost(productQualityUpgradeBase, productQualityLevel, C);
  upgradeProductValueCost10 = costOfLevels(10);
  upgradeProductValueCost25 = costOfLevels(25);
  upgradeEmployeeCountCost = Economy::GetEmployeeHireCost(employeeHireCostBase, employeeCount);
  upgradeEmployeeTrainingLevelCost = Economy::GetEmployeeLevelUpgradeCost(D, employeeTrainingLevel);

  const int milestone = GetProductQualityMilestone();
  const League& league = LeagueController::Instance->GetCurrentLeague();
  // Outside a league with data the income stays as it is.
  const float incomeMultiplier = league.data ? league.data->incomeMultiplier : 1;
  productValue = Economy::GetProductValue(milestone, productQualityLevel, A, B) * incomeMultiplier;
  customersServed =
      Economy::GetCustomersServed(customersServedBase, employeeCount, employeeTrainingLevel);
  // Customers per minute become seconds per customer: 12 per minute gives 5 seconds, before the
  // remote modifier.
  serviceTime = 60 / customersServed *
                platform::RemoteSettings::Get().GetFloat("CustomersServedSpeedModifier", 1);
  // Scales `productValue` and `serviceTime` in place, so both must have their plain values by now.
  ApplySupervisorEffects();

  // Milestone 4 unlocks the minion with id 1; up to milestone 3 the result is 0 or less, which
  // unlocks none with a positive id.
  minionsUnlocked = milestone - kMilestonesBeforeMinions;
  SetVisualUpgrades();
  // Compares the three product prices set above with the balance, so it has to follow them.
  UpdateUpgradeArrows();
}

// Shops whose data names no supervisor get the type `None`. The supervisor is initialized only if
// `LoadByType` reports success.
void Department::LoadSupervisor() {
  supervisorType = data->supervisor ? data->supervisor->type : SupervisorType::None;
  if (supervisor.LoadByType(supervisorType)) supervisor.Initialize();
}

void Department::ApplySupervisorEffects() {
  const auto effectOf = [this](PermaBoosterType booster) {
    // A booster counts only if this shop's supervisor has it; the garage then supplies its
    // strength.
    return supervisor.HasBooster(booster) ? GarageController::GetPermaBooster(booster).GetEffect()
                                          : 0;
  };
  const double quality = effectOf(PermaBoosterType::ProductQuality);
  const double speed = effectOf(PermaBoosterType::EmployeeSpeed);
  // Rounds down to whole cash: 103 with an effect of 0.25 is 128.75 and becomes 128. With no
  // effect the fraction is kept.
  if (quality > 0) productValue = std::trunc(productValue * (1 + quality));
  // The effect is the share of time saved: 9 seconds at 0.25 are 6.75, cut to 6.
  if (speed > 0) serviceTime = static_cast<float>(std::trunc((1 - speed) * serviceTime));
}

void Department::UpgradeProductValue() {
  // The increment comes first, so the unit stores the new level and the report below sends the
  // same one.
  unit->SetData(Unit::DataType::ProductLevel, ++productQualityLevel);
  SetEconomyValues();
  MissionController::instance->AddProgress(1, MissionType::UpgradeDepartments, type);
  ReportLevel("UpgradedProductValue", *unit, productQualityLevel);
  AnnounceUpgrade(DepartmentStatSubStatId::ProductValue);
}

void Department::UpgradeEmployeeLevel() {
  unit->SetData(Unit::DataType::EmployeeLevel, ++employeeTrainingLevel);
  SetEconomyValues();
  MissionController::instance->AddProgress(1, MissionType::UpgradeEmployeeSpeed, type);
  ReportLevel("UpgradedEmployeeLevel", *unit, employeeTrainingLevel);
  AnnounceUpgrade(DepartmentStatSubStatId::EmployeeSpeedUpgrades);
}

void Department::UpgradeEmployeeCount() {
  unit->SetData(Unit::DataType::EmployeeCount, ++employeeCount);
  // Of the derived values, the employee count feeds only the price of the next hire.
  SetEconomyValues();
  MissionController::instance->AddProgress(1, MissionType::HireEmployee, type);
  ReportLevel("UpgradedEmployeeCount", *unit, employeeCount);
  // The shop's screen stays open, so that the player may go on buying there.
  UpdateUI();
  AnnounceUpgrade(DepartmentStatSubStatId::EmployeesHired);
}

void Department::AnnounceUpgrade(DepartmentStatSubStatId stat) const {
  // Recalculates the city's profit before its listeners run, so the shop's values must be final
  // here.
  EconomyController::instance->FireUpgradeEvent();
  RecordStat(CumulativeStat(stat, 1));
}

int Department::GetProductQualityMilestone() const {
  return milestone_levels::MilestoneAt(milestones, productQualityLevel);
}

int Department::GetNextProductQualityMilestone() const {
  return milestone_levels::Next(milestones, productQualityLevel);
}

bool Department::IsNextUpgradeMilestone() const {
  // With the next milestone at 25 this holds at level 24 only. Once all are reached the last one
  // is returned, which lies behind the level, so it stays false.
  return productQualityLevel + 1 == GetNextProductQualityMilestone();
}

int Department::GetProductQualityMilestoneLevel(int level) const {
  return milestone_levels::LastReached(milestones, level);
}

int Department::GetMilestoneRequirementLevel(int targetMilestoneLevel) const {
  // The index starts at 0: with milestones 10 and 25, 1 gives 25, while 2 and -1 give 0.
  const bool isListed = targetMilestoneLevel >= 0 && targetMilestoneLevel < std::ssize(milestones);
  return isListed ? milestones[targetMilestoneLevel] : 0;
}

}  // namespace game
