/*
 * Works out what the shops earned while the player was away from a city, offers it in a popup and
 * pays it. The saved moment of leaving is the shared state: it stays untouched while an offer
 * stands and is moved to now on payment or when there is nothing to offer. The popup leads either
 * to a video or to the plain sum, and payment uses the rewards that were computed for the offer.
 */
#include "engine/core/wall_clock.h"
#include "framework/flow/game_controller.h"
#include "framework/player/player_controller.h"
#include "framework/save/game_state_controller.h"
#include "framework/text/script_localization.h"
#include "platform/services/remote_settings.h"
#include "services/ads/ads_controller.h"
#include "tycoon/economy/economy_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/idle/idle_money_popup.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

constexpr double kCheckDelay = 0.5;
constexpr double kMaxIdleSeconds = 7200;
// Twelve hours, against two without the manager.
constexpr double kMaxIdleSecondsWithSuperManager = 43200;

/// 0 on a first visit, and negative after the clock was turned back.
double SecondsAway() {
  const DateTime left = SaveStore().GetDataTime(DataType::IdleCoinsCollectedTime,
                                                GameController::instance->currentLevel);
  return left == DateTime() ? 0 : (engine::WallClock::Get().Now() - left).TotalSeconds();
}

}  // namespace

// Stored under the current city, so each city has its own time away.
void GarageController::UpdateIdleCoinsCollectedTime() {
  SaveStore().SetDataTime(DataType::IdleCoinsCollectedTime, engine::WallClock::Get().Now(),
                          GameController::instance->currentLevel);
}

void GarageController::CheckIdleCoins() {
  // A counter and not a flag, because a second check may be requested before the first has run.
  ++idleChecksPending;
  CallAfter(kCheckDelay, [this] {
    --idleChecksPending;
    UpdateIdleCoins();
  });
}

// The flag covers the time from choosing the video until payment, when the popup need not be open
// any more.
bool GarageController::IsIdleOfferOpen() const {
  return idleVideoRunning || UIController::instance->IsPopupOpen(PopupType::IdleCoins);
}

void GarageController::UpdateIdleCoins() {
  // An offer stands as it was shown, and a city that is loading checks for itself afterwards.
  if (IsIdleOfferOpen() || GameController::instance->IsLoadingLevel()) return;
  try {
    const double away = SecondsAway();
    log::Info("Welcome back. Time since last play: {}", UIController::GetSecondsAsHMS(away));
    // A manager lent by a booster does not lengthen the cap. Without the purchase, 10000 seconds
    // away count as 7200.
    const double cap = SuperManagerPurchased() ? kMaxIdleSecondsWithSuperManager : kMaxIdleSeconds;
    const double seconds = std::min(away, cap);
    ComputeIdleRewards(seconds);
    // Exactly the trigger time is not enough. Zero or negative time also fails here, so a first
    // visit or a clock turned back leads to no offer, only to a fresh time below.
    if (seconds > idleRewardTriggerTime && IsInTycoonMode()) {
      OfferIdleCoins(seconds, cap);
      // Returns before the time is rewritten, so an offer that is not collected, or a popup that
      // did not open, leaves the absence to be counted again.
      return;
    }
  } catch (const SaveFormatError& error) {
    log::Info("Update idle coins exception: {}", error.what());
  }
  // Also reached after a save format error, which replaces the unreadable time with a valid one.
  UpdateIdleCoinsCollectedTime();
}

// Both sums are kept in members so that popup and payment agree. At 60 racing points per minute
// and a share of 0.05, 7200 seconds give 7200 * 1 * 0.05 = 360 points.
void GarageController::ComputeIdleRewards(double seconds) {
  idleCoinsReward = EconomyController::instance->GetOfflineProfits(seconds);
  log::Info("Total racing points per minute: {}", totalRacingPointsPerMinute);
  const float share = platform::RemoteSettings::Get().GetFloat("IdleRacingPointsMultiplier", 0.05f);
  idleRacingPointsReward = seconds * (totalRacingPointsPerMinute / 60) * share;
}

void GarageController::OfferIdleCoins(double seconds, double maxSeconds) {
  const Ref<UIPopup> popup = UIController::instance->Popup(
      PopupType::IdleCoins,
      {.question = fmt::format("<sprite=2> <color=#3FFF5E>{}</color>",
                               UIController::GetNumberAsString(idleCoinsReward, 1)),
       .yesEvent = WhileAlive([this] { WatchIdleVideo(); }),
       .cancelEvent = WhileAlive([this] { CollectPlainIdleCoins(); }),
       .okButtonText = "",
       .cancelButtonText = "",
       .disableBackButton = true,
       .adType = AdType::DoubleIdle});
  if (!popup) return;
  popup->Object().GetComponentInChildren<IdleMoneyPopup>()->UpdateUI(seconds, maxSeconds);
}

void GarageController::WatchIdleVideo() {
  // Set before the call, since payment clears it: a callback that ran during the call would
  // otherwise leave it stuck at true.
  idleVideoRunning = true;
  // The first callback only reports the video as watched and pays nothing itself; the second falls
  // back to the plain sum.
  AdsController::instance->WatchRewardedVideo(
      AdType::DoubleIdle, WhileAlive([] {
        AdsController::instance->RewardedVideoWatched(AdType::DoubleIdle);
        GameController::instance->CheckEventActive();
      }),
      WhileAlive([this] { CollectPlainIdleCoins(); }));
}

void GarageController::CollectPlainIdleCoins() {
  CollectIdleCoins(true);
  GameController::instance->CheckEventActive();
}

void GarageController::CollectIdleCoins(bool showNotification) {
  log::Info("CollectIdleCoins");
  PayIdleRewards(1, showNotification);
}

void GarageController::CollectIdleCoinsMultiplied(int multiplier) {
  log::Info("CollectIdleCoinsMultiplied");
  PayIdleRewards(multiplier, true);
}

// Call this once per offer, as the reward members keep their values afterwards. With a reward of
// 500 and a multiplier of 2, the notice shows 1000.
void GarageController::PayIdleRewards(int multiplier, bool showNotification) {
  idleVideoRunning = false;
  // Adding racing points saves the game, which must not hold the cash with the time still to pay.
  UpdateIdleCoinsCollectedTime();
  PlayerController& player = *PlayerController::instance;
  player.AddIdleRewardCoins(idleCoinsReward, static_cast<float>(multiplier));
  player.AddCurrency(CurrencyType::RacingPoints, idleRacingPointsReward * multiplier);
  if (showNotification) {
    UIController::instance->QuickNotify(
        ScriptLocalization::General::Idle_Cash_Received(),
        "<sprite=2>" + UIController::GetNumberAsString(idleCoinsReward * multiplier, 1));
  }
  // Stores the new time and both rewards together once everything has been added.
  SaveStore().SaveGame();
}

}  // namespace game
