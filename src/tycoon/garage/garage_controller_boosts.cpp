/*
 * Runs the timed boosters and the cash boost with its limited claims. The claim count and the time
 * of the last claim are kept in the global save, and the member counter mirrors what is left for
 * the screens. The final claim of a period stores its time, which starts the wait; the tick
 * handler measures that wait and clears count and time together when it is over.
 */
#include "engine/core/wall_clock.h"
#include "framework/player/player_controller.h"
#include "framework/save/game_state_controller.h"
#include "framework/text/script_localization.h"
#include "platform/services/remote_settings.h"
#include "services/analytics/analytics_controller.h"
#include "tycoon/economy/economy_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

constexpr std::string_view kClaimCountKey = "AdBooster-CashRewardClaimedCountTicks";
constexpr std::string_view kLastClaimKey = "AdBooster-CashRewardClaimedTicks";
constexpr int kGemsForLastClaim = 30;

}  // namespace

void GarageController::AddBooster(const Booster& booster) {
  AnalyticsController::instance->LogCustomEvent("BoosterEnabled", EnumName(booster.type), {},
                                                /*sendToAppsflyer=*/true);
  // The type's numeric value is the index, so the order of the boosters array must follow the
  // enum. at() throws std::out_of_range for a type without an entry.
  boosters.at(static_cast<size_t>(booster.type)).Activate(booster.duration);
}

const Booster& GarageController::GetBooster(BoosterType type) const {
  return boosters.at(static_cast<size_t>(type));
}

PermaBooster GarageController::GetPermaBooster(PermaBoosterType type) {
  PermaBooster booster;
  booster.LoadByType(type);
  return booster;
}

void GarageController::SetupAdBoosts() {
  // Two saved claims leave three. The lower bound keeps a saved count above the limit from giving
  // a negative number.
  adBoosterCashAvailable = std::max(0, kCashBoostsPerPeriod - GetAdBoostClaimCount());
  CheckAdBoosts();
}

double GarageController::GetCashBoostAmount() {
  // The boost is worth two hours of offline profits unless the remote settings name another span.
  const float seconds = platform::RemoteSettings::Get().GetFloat("CashBoostAmountSeconds", 7200);
  return EconomyController::instance->GetOfflineProfits(seconds);
}

void GarageController::AddCashBoost() {
  const int count = GetAdBoostClaimCount() + 1;
  // With five claims saved, count would be 6 and nothing is changed or paid.
  if (count > kCashBoostsPerPeriod) return;
  SaveStore().SetDataInt(kClaimCountKey, count, GameState::GlobalData);
  --adBoosterCashAvailable;

  const double amount = GetCashBoostAmount();
  PlayerController::instance->AddCurrency(CurrencyType::Cash, amount);
  std::string notice =
      fmt::format("{} <sprite=2>{}", ScriptLocalization::Phrases_Manager::YouReceived(),
                  UIController::GetNumberAsString(amount, 0));

  if (count == kCashBoostsPerPeriod) {
    // The gems save the game, and a full count without its time would never be reset.
    SaveStore().SetDataTime(kLastClaimKey, engine::WallClock::Get().Now(), GameState::GlobalData);
    PlayerController::instance->AddCurrency(CurrencyType::Gems, kGemsForLastClaim);
    notice += fmt::format("<sprite=3>{}!", kGemsForLastClaim);
  }
  UIController::instance->Notify(std::move(notice));
}

int GarageController::GetAdBoostClaimCount() {
  return SaveStore().GetDataInt(kClaimCountKey, GameState::GlobalData);
}

DateTime GarageController::GetLastAdBoostClaimedTime() {
  try {
    return SaveStore().GetDataTime(kLastClaimKey, GameState::GlobalData);
  } catch (const SaveFormatError& error) {
    // An unreadable time is treated like no wait at all.
    log::Info("Getting last racetime error: {}", error.what());
    return {};
  }
}

// Elapsed time is reported as 0 while no wait runs. The default wait of 36000 seconds is ten hours
// and must be exceeded, not just met. A clock turned back makes the elapsed time negative, which
// leaves the wait running.
void GarageController::CheckAdBoosts() {
  if (!initialized) return;
  adBoosterLastRefreshTime = 0;
  const DateTime lastClaim = GetLastAdBoostClaimedTime();
  if (lastClaim == DateTime()) return;
  adBoosterLastRefreshTime = (engine::WallClock::Get().Now() - lastClaim).TotalSeconds();
  if (adBoosterLastRefreshTime > rewardRefreshThreshold) ResetRefreshTimers();
}

void GarageController::ResetRefreshTimers() {
  log::Info("Reset refresh timers");
  SaveStore().SetDataInt(kClaimCountKey, 0, GameState::GlobalData);
  // The default DateTime is the mark for "no wait", which CheckAdBoosts tests for.
  SaveStore().SetDataTime(kLastClaimKey, DateTime(), GameState::GlobalData);
  adBoosterCashAvailable = kCashBoostsPerPeriod;
}

}  // namespace game
