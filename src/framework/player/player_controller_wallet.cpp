/*
 * Reads and changes balances that live in the save. Each operation first turns the currency and
 * the optional level into a scope, then works on that scope's balance through BalanceIn, and
 * finally raises the events that listeners use to refresh. Cash changes made by adding or spending
 * are recorded in the level statistics. SetCurrency records no statistics, but saves at once for
 * cash too.
 */
#include "framework/flow/game_controller.h"
#include "framework/player/player_controller.h"
#include "framework/save/game_state_controller.h"
#include "framework/statistics/stats_manager.h"
#include "services/analytics/analytics_controller.h"

namespace game {
namespace {

using enum CurrencyType;

constexpr double kCashMultiplier = 2;

// The result may view currentLevel itself, so it must not be kept across a change of level.
std::string_view OrCurrentLevel(std::string_view level) {
  return level.empty() ? GameController::instance->currentLevel : level;
}

/// Where a currency is earned and spent. Empty for cash outside of any level.
std::string_view ScopeOf(CurrencyType type, std::string_view level) {
  return type == Cash ? OrCurrentLevel(level) : GameState::GlobalData;
}

/// Where a balance is read and set: old saves hold racing points per city.
std::string_view BalanceScopeOf(CurrencyType type, std::string_view level) {
  // Only reading and setting follow a named level for racing points; AddCurrency and UseCurrency
  // use ScopeOf and so the global balance.
  return type == RacingPoints && !level.empty() ? level : ScopeOf(type, level);
}

// Assigning through the reference changes the save's own balance.
double& BalanceIn(std::string_view scope, CurrencyType type) {
  return SaveStore().gameState.CheckCurrency(scope)[static_cast<size_t>(type)];
}

void RecordCash(LevelStatSubStatId statistic, double amount) {
  StatsManager::instance->UpdateCurrentLevelStat(statistic, CumulativeStat(statistic, amount));
}

void RaiseEventOf(CurrencyType type) {
  if (type == Cash) PlayerController::OnCurrencyCashUpdated.Raise();
  if (type == RacingPoints) PlayerController::OnCurrencyRPUpdated.Raise();
}

}  // namespace

double PlayerController::GetCurrency(CurrencyType type, std::string_view level) const {
  const std::string_view scope = BalanceScopeOf(type, level);
  return scope.empty() ? 0 : BalanceIn(scope, type);
}

double PlayerController::AddCurrency(CurrencyType type, double amount, std::string_view level) {
  const std::string_view scope = ScopeOf(type, level);
  if (scope.empty()) return 0;
  if (type == Cash && SaveStore().GetDataBool(DataType::CashMultiplier, GameState::GlobalData)) {
    // Doubled before it is added, recorded and returned, so all three agree: 100 becomes 200.
    amount *= kCashMultiplier;
  }

  double& balance = BalanceIn(scope, type);
  // A negative amount cannot take the balance below zero: 30 with -50 added gives 0, though -50 is
  // still returned.
  balance = std::clamp(balance + amount, 0.0, std::numeric_limits<double>::max());
  if (type == Cash) {
    RecordCash(LevelStatSubStatId::CashEarned, amount);
  } else {
    SaveStore().SaveGame();
  }
  OnCurrencyUpdated.Raise();
  RaiseEventOf(type);
  return amount;
}

bool PlayerController::UseCurrency(CurrencyType type, double amount, std::string_view level,
                                   std::string_view currencyUsageTarget) {
  const std::string_view scope = ScopeOf(type, level);
  // Written as a negated comparison so that an amount that is not a number is refused as well.
  if (scope.empty() || !(BalanceIn(scope, type) >= amount)) return false;
  BalanceIn(scope, type) -= amount;
  OnCurrencyUpdated.Raise();

  if (type == Cash) {
    RecordCash(LevelStatSubStatId::CashSpent, amount);
  } else if (!currencyUsageTarget.empty()) {
    SaveStore().SaveGame();
    AnalyticsController::instance->LogCustomEvent("CurrencyUsed", EnumName(type),
                                                  currencyUsageTarget, /*sendToAppsflyer=*/true);
  }
  RaiseEventOf(type);
  return true;
}

void PlayerController::SetCurrency(CurrencyType type, double value, std::string_view level) {
  // In the legacy scope, currencies other than racing points are set there, even those that
  // otherwise belong to the global scope.
  const bool staysInLegacyScope =
      type != RacingPoints && OrCurrentLevel(level) == GameState::kLegacyScope;
  const std::string_view scope =
      staysInLegacyScope ? GameState::kLegacyScope : BalanceScopeOf(type, level);
  if (scope.empty()) return;
  BalanceIn(scope, type) = value;
  OnCurrencyUpdated.Raise();
  RaiseEventOf(type);
  SaveStore().SaveGame();
}

void PlayerController::AddIdleRewardCoins(double coinsToAdd, float multiplier,
                                          std::string_view level) {
  // AddCurrency may double the product again: 100 coins at 1.5 make 150, or 300 with the cash
  // multiplier owned.
  AddCurrency(Cash, multiplier * coinsToAdd, level);
}

}  // namespace game
