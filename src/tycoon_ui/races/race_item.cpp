/*
 * Draws one row of the race list and acts on its buttons. The state lives in the save store under
 * keys made from the race's id: a stamp of the collecting time and a count of collected cash.
 * `UpdateUI` reads them again through `UpdateRefreshStatus`, which clears them once the waiting
 * time is over, and then writes the texts and pictures. `RefreshRewards` reaches the same cleared
 * state by way of a gem payment, and `RaceButton` passes its press on to `RaceItem::Race`.
 */
#include "tycoon_ui/races/race_item.h"

#include <stdexcept>

#include "engine/content/schema.h"
#include "engine/core/unicode.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/save/game_state_controller.h"
#include "framework/text/script_localization.h"
#include "framework/util/text_tags.h"
#include "racing/entry/race_controller.h"
#include "racing/entry/race_data.h"
#include "racing/entry/race_keys.h"
#include "tycoon/economy/economy_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/leagues/city_data.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/races/race_refresh.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

/// One cash pickup pays this much of the city's offline profit.
constexpr double kCashPickupSeconds = 600;

int LeagueLevel() { return LeagueController::Instance->GetCurrentLeagueLevel(); }

}  // namespace

void RaceItem::Describe(Schema<RaceItem>& schema) {
  schema.Required("button", &RaceItem::button);
  schema.Field("leagueLayer", &RaceItem::leagueLayer);
  schema.Field("requiredLeagueLevel", &RaceItem::requiredLeagueLevel);
  schema.Required("title", &RaceItem::title);
  schema.Required("description", &RaceItem::description);
  schema.Required("rewardsRefreshTimeText", &RaceItem::rewardsRefreshTimeText);
  schema.Required("cashRewardsAvailableText", &RaceItem::cashRewardsAvailableText);
  schema.Required("icon", &RaceItem::icon);
  schema.Field("banner", &RaceItem::banner);
  schema.Field("rewardRefreshThreshold", &RaceItem::rewardRefreshThreshold);
  schema.Required("refreshRewardsContainer", &RaceItem::refreshRewardsContainer);
  schema.Field("refreshRewardsCost", &RaceItem::refreshRewardsCost);
  schema.Action("RefreshRewards", &RaceItem::RefreshRewards);
  schema.Action("Race", &RaceItem::Race);
}

void RaceItem::Initialize() {
  CheckLeagueLevel();
  UpdateRefreshStatus();
  UpdateUI();
}

void RaceItem::CheckLeagueLevel() {
  // The layer shows below the required level and goes away on reaching it: with 2 required, it is
  // on at level 1 and off at level 2.
  if (leagueLayer) leagueLayer->SetActive(LeagueLevel() < requiredLeagueLevel);
}

void RaceItem::UpdateRefreshStatus() {
  // Cleared first, so that the early returns below leave no elapsed time from an earlier call.
  timeSinceRefresh = 0;
  lastRefreshTimeString = SaveStore().GetData(
      race_keys::ForRace(race_keys::kCollectedTime, raceData->id), race_keys::kScope, "0");
  // "0" stands for nothing collected since the last reset, so there is no time to measure.
  if (lastRefreshTimeString == "0") return;
  try {
    timeSinceRefresh = race_refresh::SecondsSince(lastRefreshTimeString);
  } catch (const std::invalid_argument& error) {
    // A stamp that cannot be read is kept, and the elapsed time stays 0, so the row shows the full
    // waiting time.
    log::Warning("Getting last racetime error: {}", error.what());
    return;
  }
  // The wait must be exceeded, not just met: with the default 28800, a row at exactly 28800
  // seconds still waits with 0 left. No timer runs here; the check is made whenever this method is
  // called.
  if (timeSinceRefresh > rewardRefreshThreshold) {
    log::Info("Refreshing collected stats to 0");
    ResetRefreshTimers();
  }
}

// Clears the save and the copy in this object together, because `UpdateUI` decides from the copy
// whether the row is still waiting.
void RaceItem::ResetRefreshTimers() {
  race_refresh::ResetRace(raceData->id);
  lastRefreshTimeString = "0";
}

int RaceItem::CashRewardsLeft() const {
  const int collected = SaveStore().GetDataInt(
      race_keys::ForRace(race_keys::kCollectedCash, raceData->id), race_keys::kScope, 0);
  // With 10 pickups on the track and 4 collected, 6 are left. A count above the track's amount,
  // say 12, gives 0 and not a negative number.
  return std::max(0, raceData->rewardCashAmount - collected);
}

void RaceItem::UpdateUI() {
  // Has to come first: it may clear the saved counts, and the cash figure below is read from them.
  UpdateRefreshStatus();
  namespace sprites = QTV::TextSprites;
  refreshing = lastRefreshTimeString != "0";
  refreshRewardsContainer->SetActive(refreshing);
  // With the default wait and 10000 seconds gone, 18800 seconds are left on the clock, and the gem
  // price stands on the line below. A row that is not waiting gets an empty text.
  rewardsRefreshTimeText->SetText(
      refreshing
          ? fmt::format("{}<br>{}{}",
                        UIController::GetSecondsAsHMS(rewardRefreshThreshold - timeSinceRefresh),
                        sprites::GEMS, race_refresh::Price(refreshRewardsCost))
          : std::string());

  const int left = CashRewardsLeft();
  // Each pickup is worth ten minutes of offline profit, so 6 left show six times the profit for
  // 600 seconds.
  const double worth = EconomyController::instance->GetOfflineProfits(kCashPickupSeconds) * left;
  cashRewardsAvailableText->SetText(fmt::format("{}x {}<br>{}{}", sprites::CASH, left,
                                                sprites::CASH,
                                                UIController::GetNumberAsString(worth, 1)));
  title->SetText(raceData->title);
  std::string laps = fmt::format("{} {}", raceData->laps, ScriptLocalization::General::Laps());
  // The weather beside the laps, since it changes how every car holds the road.
  for (const RacingCondition& condition : raceData->conditions) laps += "   " + condition.Label();
  description->SetText(laps);
  // A missing city or banner keeps the template's picture.
  if (banner && raceData->city && raceData->city->banner) banner->sprite = raceData->city->banner;
  if (raceData->icon) icon->sprite = raceData->icon;
}

// Relies on `refreshing` as the last `UpdateUI` left it, so a full track is not offered for sale.
// `OfferRefresh` runs the callback after payment; it clears the save before the row is drawn from
// it.
void RaceItem::RefreshRewards() {
  if (!refreshing) return;
  race_refresh::OfferRefresh(race_refresh::Price(refreshRewardsCost), "OK", "CANCEL",
                             WhileAlive([this] {
                               ResetRefreshTimers();
                               UpdateUI();
                             }));
}

// The race is under way before the list closes, so the follow-up and the save in `UIPopup::Hide`
// happen after the start.
void RaceItem::Race() {
  RaceController::instance->StartRace(raceData);
  if (popup) popup->Hide();
}

void RaceButton::Describe(Schema<RaceButton>& schema) {
  schema.Required("raceItem", &RaceButton::raceItem);
  schema.Field("buttonText", &RaceButton::buttonText);
}

// The button sits on this same object; `OnEnable` relies on it being found here.
void RaceButton::OnCreate() { button = GetComponent<Button>(); }

void RaceButton::OnEnable() {
  ListenWhileEnabled(button->onClick, &RaceButton::Race);
  const GarageController& garage = *GarageController::instance;
  // Without race limiting, the button keeps its template's state and text.
  if (!garage.raceLimiting) return;
  // A multiplier of 3 is enough and 2 is not. It is looked up when the button is enabled, so a
  // change while the row is on screen shows at the next enabling.
  const bool usable = garage.GetExtraRPMultiplier() >= 3;
  button->SetInteractable(usable);
  if (buttonText) {
    buttonText->SetText(usable ? "RACE<br>NOW" : "<size=70%>SELL MORE<br>TO RACE");
  }
}

void RaceButton::Race() {
  if (raceItem) raceItem->Race();
}

}  // namespace game
