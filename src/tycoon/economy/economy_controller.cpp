/*
 * Works out the profit per minute of the loaded city and remembers it for each city. Shop demand
 * is weighed against what the manager can carry, and the smaller figure wins. A city that is still
 * being restored gets its remembered figure instead. Upgrades arrive through `FireUpgradeEvent`,
 * which recalculates before it tells the listeners.
 */
#include "tycoon/economy/economy_controller.h"

#include "engine/content/schema.h"
#include "framework/flow/game_controller.h"
#include "framework/statistics/stats_manager.h"
#include "tycoon/departments/department.h"
#include "tycoon/economy/economy.h"
#include "tycoon/level/level_settings.h"
#include "tycoon/manager/department_manager.h"

namespace game {
namespace {

/// Until then its shops look closed and its manager is at level 1, whatever the save says.
bool IsRestored(const LevelSettings& city) {
  return city.manager->initialized &&
         std::ranges::all_of(city.GetDepartments(), [](const Ref<Department>& shop) {
           // An empty slot counts as restored, or it would hold the city back for good.
           return !shop || shop->initialized;
         });
}

/// The manager is taken to need three seconds for each shop and one for the checkout.
float RoundsPerMinute(int openShops) { return 60.0f / static_cast<float>(openShops * 3 + 1); }

void RecordIncome(const LevelSettings& city, double profits) {
  // Zero profit is no record, and the statistics may not exist yet.
  if (!StatsManager::instance || profits <= 0) return;
  constexpr auto kIncome = LevelStatSubStatId::Income;
  StatsManager::instance->UpdateStat(city.levelStatId, kIncome, MaxStat(kIncome, profits));
}

}  // namespace

void EconomyController::Describe(Schema<EconomyController>& schema) {
  schema.Readout("currentTotalProfits", &EconomyController::currentTotalProfits);
  schema.Readout("limitedByManager", &EconomyController::limitedByManager);
}

void EconomyController::OnCreate() { BecomeInstance(*this, instance); }

void EconomyController::Initialize() {
  // A restored save has other cities than those remembered.
  lastProfitsByCity.clear();
  initialized = true;
}

double EconomyController::CalculateTotalProfits() {
  const Ref<LevelSettings> city = LevelSettings::instance;
  if (!city || city->GetDepartments().empty()) {
    currentTotalProfits = 0;
    return 0;
  }
  // Returns before anything is stored, so a half-restored city can't replace its remembered figure
  // with one that is too low.
  if (!IsRestored(*city)) return LastProfitsOfCity();

  currentTotalProfits = WeighDemandAgainstManager(*city);
  // Marks whose figure this is, so that `GetCurrentTotalProfits` won't reuse it for another city.
  countedFor = city;
  // The key must be the one that `LastProfitsOfCity` looks up.
  lastProfitsByCity[GameController::instance->currentLevel] = currentTotalProfits;
  RecordIncome(*city, currentTotalProfits);
  return currentTotalProfits;
}

double EconomyController::WeighDemandAgainstManager(const LevelSettings& city) {
  double demand = 0;
  int openShops = 0;
  for (const Ref<Department>& shop : city.GetDepartments()) {
    if (!shop || !shop->IsOpen()) continue;
    ++openShops;
    // Value per sale times customers per minute: 100 at 12 per minute adds 1,200.
    demand += shop->productValue * shop->customersServed;
  }
  // Load per round times rounds per minute: a capacity of 150 with two shops carries about 1,286,
  // which would cap a demand of 1,700.
  const double throughput =
      Economy::GetManagerCapacity(city.manager->milestone, city.manager->level) *
      RoundsPerMinute(openShops);

  // Infinity stands in for a division by zero demand.
  economyBalance =
      demand > 0 ? static_cast<float>(throughput / demand) : std::numeric_limits<float>::infinity();
  limitedByManager = throughput < demand;
  return limitedByManager ? throughput : demand;
}

double EconomyController::LastProfitsOfCity() const {
  const auto found = lastProfitsByCity.find(GameController::instance->currentLevel);
  // A city that has not been counted since `Initialize` yields 0.
  return found == lastProfitsByCity.end() ? 0 : found->second;
}

double EconomyController::GetCurrentTotalProfits() {
  const bool isCurrent = countedFor && countedFor == LevelSettings::instance;
  // The stored figure is reused only for the same city and only above 0; a zero is worked out
  // afresh, as shops may have opened since.
  return isCurrent && currentTotalProfits > 0 ? currentTotalProfits : CalculateTotalProfits();
}

double EconomyController::GetOfflineProfits(double timeOffline) {
  return Economy::GetOfflineProfits(GetCurrentTotalProfits(), timeOffline);
}

void EconomyController::FireUpgradeEvent() {
  // Comes before the event, so that listeners read the new figure.
  CalculateTotalProfits();
  OnUpgradeEvent.Raise();
}

}  // namespace game
