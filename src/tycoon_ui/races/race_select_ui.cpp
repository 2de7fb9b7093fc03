/*
 * Builds the city's race screen from the current league, the chosen car and the player's boss
 * progress. UpdateUI redraws all of it and runs at the start, when the car changes and when the
 * car selection closes. The rows are thrown away and created anew each time, so they hold nothing
 * that must survive a redraw. On opening, saved list totals that are too old are cleared, while
 * the refresh for gems clears them at once together with each track's own record.
 */
#include "tycoon_ui/races/race_select_ui.h"

#include <stdexcept>

#include "engine/content/schema.h"
#include "engine/core/unicode.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/save/game_state_controller.h"
#include "framework/text/script_localization.h"
#include "racing/entry/race_controller.h"
#include "racing/entry/race_data.h"
#include "racing/entry/race_keys.h"
#include "services/analytics/analytics_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/characters/character_data.h"
#include "tycoon_ui/leagues/city_data.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/races/race_item.h"
#include "tycoon_ui/races/race_refresh.h"
#include "tycoon_ui/races/race_rewards_panel.h"
#include "tycoon_ui/ui_controller.h"
#include "tycoon_ui/widgets/progress_bar_ui.h"

namespace game {

// The required references are used without a null test. The optional ones are each tested before
// use, so a layout may leave out the boss panel, the race meter or the car selection. The cost and
// the threshold have defaults in the class.
void RaceSelectUI::Describe(Schema<RaceSelectUI>& schema) {
  schema.Required("rpMultiplierText", &RaceSelectUI::rpMultiplierText);
  schema.Required("raceContainer", &RaceSelectUI::raceContainer);
  schema.Required("pfRaceItem", &RaceSelectUI::pfRaceItem);
  schema.Field("refreshRewardsCost", &RaceSelectUI::refreshRewardsCost);
  schema.Field("rewardRefreshThreshold", &RaceSelectUI::rewardRefreshThreshold);
  schema.Field("carSelectUI", &RaceSelectUI::carSelectUI);
  schema.Required("carIcon", &RaceSelectUI::carIcon);
  schema.Required("carTitle", &RaceSelectUI::carTitle);
  schema.Required("carLevel", &RaceSelectUI::carLevel);
  schema.Field("raceRewardsPanel", &RaceSelectUI::raceRewardsPanel);
  schema.Field("bossIcon", &RaceSelectUI::bossIcon);
  schema.Field("progressBar", &RaceSelectUI::progressBar);
  schema.Field("bossRaceButtonLabel", &RaceSelectUI::bossRaceButtonLabel);
  schema.Field("bossRaceButton", &RaceSelectUI::bossRaceButton);
  schema.Action("ShowCarSelectUI", &RaceSelectUI::ShowCarSelectUI);
  schema.Action("HideCarSelectUI", &RaceSelectUI::HideCarSelectUI);
  schema.Action("OpenLeaguePopup", &RaceSelectUI::OpenLeaguePopup);
  schema.Action("AttemptBossRace", &RaceSelectUI::AttemptBossRace);
  schema.Action("RefreshRewards", &RaceSelectUI::RefreshRewards);
}

void RaceSelectUI::OnEnable() {
  // UpdateUI depends on this subscription: when it swaps a locked car for another, it leaves the
  // drawing to the call that this event brings.
  ListenWhileEnabled(RaceController::OnCarChanged, &RaceSelectUI::UpdateUI);
}

// HideCarSelectUI already draws the screen once. The second UpdateUI is needed because
// UpdateRefreshStatus may clear saved totals in between, and the rows should be built after that.
void RaceSelectUI::OnStart() {
  HideCarSelectUI();
  UpdateRefreshStatus();
  UpdateUI();
}

void RaceSelectUI::UpdateUI() {
  if (raceRewardsPanel) raceRewardsPanel->Initialize();
  RaceController& races = *RaceController::instance;
  const std::vector<Car>& garageCars = GarageController::instance->playerCars;
  // A car that is not unlocked is replaced by the first one in the garage, which must itself count
  // as unlocked, or the event would lead back into this branch. With an empty garage there is
  // nothing to switch to, and the locked car is drawn as it is.
  if (!races.GetCurrentCarInstance().IsUnlocked() && !garageCars.empty()) {
    // This raises `OnCarChanged`, which comes back here with a car that can race.
    return races.SetCurrentCar(garageCars.front().data);
  }
  const Car car = races.GetCurrentCarInstance();
  carIcon->sprite = car.data->icon;
  carTitle->SetText(car.data->title);
  carLevel->SetText(ToText(car.GetLevel()));
  rpMultiplierText->SetText(
      fmt::format("{} <sprite=1> X {}", ScriptLocalization::General::Multiplier(),
                  ToText(GarageController::instance->GetExtraRPMultiplier())));
  PopulateRaces();
  BossRacePanelInit();
}

// Replaces all rows. The list of references is emptied along with the container's children, so it
// never points at rows of an earlier build.
void RaceSelectUI::PopulateRaces() {
  raceContainer->DestroyChildren();
  items.clear();
  const Ref<UIPopup> popup = GetComponent<UIPopup>();
  for (const Ref<RaceData>& race : LeagueRaces()) {
    const Ref<RaceItem> item = Instantiate(pfRaceItem, raceContainer);
    item->raceData = race;
    item->popup = popup;
    // Takes no arguments, so the race and the popup have to be set on the row before this call.
    item->Initialize();
    item->Object().SetLocalScale(Vec3(1));
    items.push_back(item);
  }
}

void RaceSelectUI::ShowCarSelectUI() {
  if (carSelectUI) carSelectUI->SetActive(true);
}

// Redraws even when content has no selection panel, because the car may have changed while it was
// open and OnStart uses this as its first draw.
void RaceSelectUI::HideCarSelectUI() {
  if (carSelectUI) carSelectUI->SetActive(false);
  UpdateUI();
}

void RaceSelectUI::OpenLeaguePopup() { UIController::instance->Popup(PopupType::LeaguePrestige); }

// Gives back a list of its own, empty when the league has no track collection, so callers can loop
// over it without a test.
std::vector<Ref<RaceData>> RaceSelectUI::LeagueRaces() {
  const Ref<RaceDataCollection>& tracks =
      LeagueController::Instance->GetCurrentLeague().data->tracks;
  return tracks ? tracks->tracks : std::vector<Ref<RaceData>>{};
}

// Shows one of two states. While a boss is still to be raced, the label counts from one and the
// bar shows the points gathered; once done, the label says so, the bar is full and the button is
// off.
void RaceSelectUI::BossRacePanelInit() {
  const LeagueController& leagues = *LeagueController::Instance;
  const LeagueData& league = *leagues.GetCurrentLeague().data;
  if (bossIcon) bossIcon->sprite = league.leagueBoss->icon;
  const double need = league.RacingPointsPerMilestone();
  // Another city than the player's own has no boss to race, unless it is a seasonal one.
  const bool elsewhere = !leagues.GetCurrentLeagueLevelActive() && !league.city->eventCity;
  const bool done = leagues.IsFinalMilestone() || elsewhere;
  if (bossRaceButton) bossRaceButton->SetInteractable(!done && leagues.IsBossRaceReached());
  if (bossRaceButtonLabel) {
    namespace general = ScriptLocalization::General;
    // The current milestone counts from zero, so 2 of 5 passed reads as race 3/5. The words are
    // translated, hence the Unicode upper-casing.
    bossRaceButtonLabel->SetText(
        done ? engine::unicode::ToUpper(general::Done())
             : fmt::format("{} {}/{}", engine::unicode::ToUpper(general::Race()),
                           leagues.currentMilestone + 1, league.milestones));
  }
  if (progressBar) {
    // When done, the bar is given its own maximum, whatever progress is stored.
    progressBar->Setup(0, need, done ? need : leagues.currentRacingPointProgress);
    progressBar->UpdateUI();
  }
}

// Tells the player why a race cannot start, or starts it. The attempt is logged before the points
// are checked, so tries with too few points count as attempts too; the second event marks the
// races that really begin. Having exactly the needed points is enough: with 500 needed, 499 is
// turned away and 500 races.
void RaceSelectUI::AttemptBossRace() {
  const LeagueController& leagues = *LeagueController::Instance;
  const LeagueData& league = *leagues.GetCurrentLeague().data;
  namespace phrases = ScriptLocalization::Phrases_Manager;
  if (leagues.currentMilestone >= league.milestones) {
    return UIController::instance->Notify(phrases::BossRacesFinished());
  }
  const std::string level = ToText(leagues.GetCurrentLeagueLevel());
  AnalyticsController::instance->LogCustomEvent("BossRaceAttempt", level);
  if (leagues.currentRacingPointProgress < league.RacingPointsPerMilestone()) {
    return UIController::instance->Notify(phrases::EarnMoreRacingPoints());
  }
  AnalyticsController::instance->LogCustomEvent("BossRaceAttemptStartRace", level);
  RaceController::instance->StartRace(league.city->bossTrack, leagues.GetCurrentBoss(), false);
}

// Decides on opening whether the list's saved totals have expired. The elapsed time is zeroed
// first, so it stays 0 on both early returns: an unreadable save, which is logged and otherwise
// left alone, and a stored time of 0, which means that no period is running.
void RaceSelectUI::UpdateRefreshStatus() {
  timeSinceRefresh = 0;
  try {
    lastRefreshTimeValue =
        SaveStore().GetDataLong(race_keys::kListRefreshTime, race_keys::kScope, 0);
  } catch (const SaveFormatError& error) {
    log::Warning("Getting last racetime error: {}", error.what());
    return;
  }
  if (lastRefreshTimeValue == 0) return;
  timeSinceRefresh = race_refresh::SecondsSince(ToText(lastRefreshTimeValue));
  log::Info("Time since last refresh: {}", UIController::GetSecondsAsHMS(timeSinceRefresh));
  // Strictly more than the threshold: with the default of 28800 seconds, or eight hours, 28800
  // keeps the totals and 28801 clears them.
  if (timeSinceRefresh > rewardRefreshThreshold) {
    log::Info("Refreshing collected stats to 0");
    ResetRefreshTimers();
  }
}

// Writes zero for the time and both totals together, so no total outlives the period it was
// gathered in. The member is zeroed as well, to agree with the save. Each track's own record is
// left untouched.
void RaceSelectUI::ResetRefreshTimers() {
  for (const std::string_view key :
       {race_keys::kListRefreshTime, race_keys::kListCash, race_keys::kListLeaguePoints}) {
    SaveStore().SetData(key, "0", race_keys::kScope);
  }
  lastRefreshTimeValue = 0;
}

void RaceSelectUI::RefreshRewards() {
  namespace general = ScriptLocalization::General;
  // Nothing is cleared until the offer is accepted, and the callback does nothing if the screen is
  // gone by then. It asks for the league's races at that moment, resets each by its id, and builds
  // the rows last so that they start from the cleared records.
  race_refresh::OfferRefresh(race_refresh::Price(refreshRewardsCost),
                             engine::unicode::ToUpper(general::Ok()) + "!",
                             engine::unicode::ToUpper(general::Cancel()), WhileAlive([this] {
                               ResetRefreshTimers();
                               // The list-wide keys alone refill no track.
                               for (const Ref<RaceData>& race : LeagueRaces()) {
                                 race_refresh::ResetRace(race->id);
                               }
                               PopulateRaces();
                             }));
}

}  // namespace game
