/*
 * Turns a finished race into pay and keeps the race meter. ClaimRewardsPopup prices the pickups,
 * saves their counts for the track and opens the results; the player's choice there leads to
 * PayRaceResults, directly or after a video. `rewardsUnpaid` lets one payment through for each
 * opening, and `videoPending` blocks the popup's buttons meanwhile. The racing points paid also
 * feed a saved total, whose thresholds IsRacingPointRewardAvailable tests and
 * ClaimRacingPointReward turns into cash.
 */
#include <cmath>

#include "engine/core/wall_clock.h"
#include "engine/scene/scene_object.h"
#include "framework/player/player_controller.h"
#include "framework/save/game_state_controller.h"
#include "framework/text/script_localization.h"
#include "racing/entry/race_controller.h"
#include "racing/entry/race_data.h"
#include "racing/entry/race_keys.h"
#include "services/ads/ads_controller.h"
#include "tycoon/economy/economy.h"
#include "tycoon/economy/economy_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/cars/driver.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/races/race_results_ui.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

/// What one pickup of league points is worth.
constexpr double kLeaguePointsPerPickup = 5;
/// One cash pickup pays this much of the city's offline profit.
constexpr double kCashPickupSeconds = 600;
/// A claim of the race meter pays this much.
constexpr double kClaimSeconds = 3600;
constexpr int kClaimsPerCycle = 3;

GameStateController& Store() { return SaveStore(); }

}  // namespace

std::string RaceController::RaceKey(std::string_view prefix) const {
  return race_keys::ForRace(prefix, currentRace->id);
}

void RaceController::ClaimRewardsPopup() {
  cashReward = 0;
  leaguePointsReward = 0;
  int cashCount = 0;
  int leagueCount = 0;
  // Two cash pickups and one of league points give 2 x 600 seconds of profit and 5 league points.
  // A reward's `amount` is not read, and customer pickups are passed over.
  for (const RacingReward& reward : racingRewards) {
    if (reward.type != RacingReward::Type::Currency) continue;
    if (reward.currency == CurrencyType::PrestigePoints) {
      leaguePointsReward += kLeaguePointsPerPickup;
      ++leagueCount;
    } else if (reward.currency == CurrencyType::Cash) {
      cashReward += Economy::GetOfflineProfits(
          EconomyController::instance->GetCurrentTotalProfits(), kCashPickupSeconds);
      ++cashCount;
    }
  }
  log::Info("Cash count {}", cashCount);

  if (currentRace) {
    // The refill's eight hours run from the first pickup: a track left whole has nothing to refill.
    const std::string stamp = RaceKey(race_keys::kCollectedTime);
    // A missing stamp reads as "0", so the first pickup sets the time and later races on the track
    // leave it alone.
    if (cashCount + leagueCount > 0 && Store().GetData(stamp, race_keys::kScope, "0") == "0") {
      Store().SetData(stamp, std::to_string(engine::WallClock::Get().Now().Ticks()),
                      race_keys::kScope);
    }
    // An absent counter means that nothing has been picked up there since the last refresh.
    for (const auto& [prefix, count] :
         {std::pair{race_keys::kCollectedCash, cashCount},
          std::pair{race_keys::kCollectedLeaguePoints, leagueCount}}) {
      const std::string key = RaceKey(prefix);
      // Counts add up over races: 2 saved and 1 picked up now make 3.
      Store().SetDataInt(key, Store().GetDataInt(key, race_keys::kScope, 0) + count,
                         race_keys::kScope);
    }
  }

  // Set before the popup opens, because its callbacks do nothing useful until the pay is marked as
  // due.
  rewardsUnpaid = true;
  videoPending = false;
  const Ref<UIPopup> popup = UIController::instance->Popup(
      PopupType::RacingEnd, {.question = currentRace ? currentRace->title : std::string(),
                             .yesEvent = WhileAlive([this] { WatchResultsVideo(); }),
                             .cancelEvent = WhileAlive([this] {
                               // While a video plays, closing is ignored; its last callback
                               // collects instead.
                               if (!videoPending) CollectRaceResults();
                             }),
                             .okButtonText = "",
                             .cancelButtonText = "",
                             .subtitle = "",
                             .disableBackButton = true,
                             .adType = AdType::RaceResults});
  // Without a popup or its results view nothing is shown, yet the pay stays due and can still be
  // collected.
  if (popup) {
    if (const Ref<RaceResultsUI> results =
            popup->Object().GetComponentInChildren<RaceResultsUI>()) {
      results->rewards = racingRewards;
      results->cashReward = cashReward;
      // Points paid earlier are only shown, not paid again: with 10 from pickups and 50 paid
      // before, the results show 60 and PayRaceResults adds 10.
      results->leaguePointsReward = leaguePointsReward + leaguePointsPaid;
      results->racingPointsReward = racingPointsReward;
      results->customerReward = customerReward;
      results->UpdateUI();
    }
  }
  // Emptied only after the results have been given the list, so that the same pickups are not
  // counted into another payment.
  racingRewards.clear();
  leaguePointsPaid = 0;
}

void RaceController::WatchResultsVideo() {
  // Refuses a second video while one plays, and any video once the race has been paid.
  if (videoPending || !rewardsUnpaid) return;
  videoPending = true;
  AdsController::instance->WatchRewardedVideo(
      AdType::RaceResults,
      [] { AdsController::instance->RewardedVideoWatched(AdType::RaceResults); },
      WhileAlive([this] {
        // Cleared first, so the buttons work again. If the results were collected before this
        // point, the collection below pays nothing.
        videoPending = false;
        CollectRaceResults();
      }));
}

void RaceController::CollectRaceResults() { PayRaceResults(1); }

void RaceController::CollectRaceResultsMultiplied(float multiplier) {
  // PayRaceResults has the same test, but without this one a repeated call would still send
  // customers.
  if (!rewardsUnpaid) return;
  PayRaceResults(multiplier);
  // The city's return has sent `customerReward` already.
  const double extra = std::max(multiplier - 1.0, 1.0) * customerReward;
  // With a multiplier of 3 and a `customerReward` of 4, 12 are due in all: 4 came before and 8 are
  // sent here.
  GarageController::instance->SpawnCustomers(static_cast<int>(std::floor(extra)));
}

void RaceController::PayRaceResults(double multiplier) {
  if (!rewardsUnpaid) return;
  // Dropped before anything is paid, so a call that comes back here during the payment ends at the
  // test above.
  rewardsUnpaid = false;
  videoPending = false;

  // The multiplier raises racing points, cash and the meter; league points and the driver's XP
  // stay at their plain amounts.
  const double racingPoints = racingPointsReward * multiplier;
  const double cash = cashReward * multiplier;
  PlayerController& player = *PlayerController::instance;
  player.AddCurrency(CurrencyType::RacingPoints, racingPoints);
  player.AddCurrency(CurrencyType::Cash, cash);
  if (leaguePointsReward > 0) player.AddCurrency(CurrencyType::PrestigePoints, leaguePointsReward);
  LeagueController::Instance->AddTotalRP(racingPoints);
  if (currentDriver) currentDriver->AddXP(GetDriverXPForLastRace());
  AddAccumulatedRacingPoints(racingPoints);

  // After a challenge just the results close, and other open popups stay; after a regular race
  // they all go.
  if (isChallenge) {
    UIController::instance->HidePopup(PopupType::RacingEnd);
  } else {
    UIController::instance->HidePopups();
  }
  ShowCollectedToast(racingPoints, cash, customerReward * multiplier);
}

void RaceController::ShowCollectedToast(double racingPoints, double cash, double customers) const {
  std::string text;
  const auto add = [&text](int sprite, double value) {
    // Kinds that paid nothing are left out of the text.
    if (value > 0) {
      text += fmt::format("<sprite={}> {} ", sprite, UIController::GetNumberAsString(value, 1));
    }
  };
  add(1, racingPoints);
  add(2, cash);
  add(6, customers);
  UIController::instance->QuickNotify(ScriptLocalization::Phrases_Manager::AwesomeYouGot(), text);
}

void RaceController::AddAccumulatedRacingPoints(double points) {
  // Starts from the saved total, not from the field, so points stored elsewhere are not
  // overwritten with an older sum.
  racingPointsAccumulated = GetAccumulatedRacingPoints() + points;
  Store().SetDataDouble(race_keys::kPointsAccumulated, racingPointsAccumulated, race_keys::kScope);
}

double RaceController::GetAccumulatedRacingPoints() {
  try {
    // If the saved text cannot be read, the field keeps its last value and that is returned. The
    // next addition then saves a readable number again.
    racingPointsAccumulated =
        Store().GetDataDouble(race_keys::kPointsAccumulated, race_keys::kScope, 0);
  } catch (const SaveFormatError& error) {
    log::Warning("The race meter's saved points are unreadable: {}", error.what());
  }
  return racingPointsAccumulated;
}

// Each claim needs a further third of `maxRacingPoints`: with 6000 they fall due at 2000, 4000 and
// 6000. After the third, nothing is due until the progress is reset, however many points there
// are.
bool RaceController::IsRacingPointRewardAvailable() {
  const int claimed = _claimedRacingPointRewards;
  return claimed < kClaimsPerCycle &&
         GetAccumulatedRacingPoints() >= maxRacingPoints * (claimed + 1) / kClaimsPerCycle;
}

double RaceController::RacingPointRewardCash() const {
  return EconomyController::instance->GetOfflineProfits(kClaimSeconds);
}

// Pays and counts a claim without asking whether it is due, so call it after
// IsRacingPointRewardAvailable. The points are not spent; the raised count moves the next
// threshold up instead. A multiplier of 2 pays two hours of profit.
void RaceController::ClaimRacingPointReward(int multiplier) {
  ++_claimedRacingPointRewards;
  const double profit = RacingPointRewardCash();
  Store().SetDataInt(race_keys::kClaimed, _claimedRacingPointRewards, race_keys::kScope);
  const double amount = profit * multiplier;
  PlayerController::instance->AddCurrency(CurrencyType::Cash, amount);
  // Claimed on the race screen, which stays open: told over it.
  UIController::instance->ScreenNotify(ScriptLocalization::Notification::WowYouGot(),
                                       "<sprite=2> " + UIController::GetNumberAsString(amount, 1));
  // The third claim ends the cycle and marks when the cooldown began; the counters stay until
  // ResetRaceRewardProgress.
  if (_claimedRacingPointRewards >= kClaimsPerCycle) {
    Store().SetDataInt(race_keys::kCooldownStart, engine::WallClock::Get().UnixSeconds(),
                       race_keys::kScope);
  }
}

// Clears the save and the fields together, because the test for a due claim takes the count from
// memory but the points from the save. The cooldown's start is left as it is.
void RaceController::ResetRaceRewardProgress() {
  Store().SetData(race_keys::kClaimed, "0", race_keys::kScope);
  Store().SetData(race_keys::kPointsAccumulated, "0", race_keys::kScope);
  _claimedRacingPointRewards = 0;
  racingPointsAccumulated = 0;
}

std::int64_t RaceController::GetCooldownStartTime() {
  try {
    return Store().GetDataLong(race_keys::kCooldownStart, race_keys::kScope, 1);
  } catch (const SaveFormatError&) {
    // Unreadable and absent both give 1, a moment in 1970, so a cooldown measured from it has long
    // run out.
    return 1;
  }
}

}  // namespace game
