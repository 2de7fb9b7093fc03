/*
 * Draws the league panel from the state of the LeagueController and handles its two actions, the
 * boss race and the clearing of the league. Game events lead to UpdateUI, which draws the city and
 * then either the event layout or the league layout. The panel keeps no progress of its own: each
 * redraw reads the milestone, points, profits and claimed state afresh. AttemptBossRace and
 * AttemptPrestige check the conditions again before they act, since a button can be tappable while
 * something is still missing.
 */
#include "tycoon_ui/leagues/league_prestige.h"

#include <algorithm>
#include <cmath>

#include "engine/content/schema.h"
#include "engine/core/unicode.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/flow/game_controller.h"
#include "framework/player/player_controller.h"
#include "framework/text/script_localization.h"
#include "racing/entry/race_controller.h"
#include "services/analytics/analytics_controller.h"
#include "tycoon/economy/economy_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/cars/car.h"
#include "tycoon_ui/characters/character_data.h"
#include "tycoon_ui/leagues/city_data.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/missions/milestone.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/missions/mission_data.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/ui_controller.h"
#include "tycoon_ui/widgets/progress_bar_ui.h"

namespace game {
namespace {

namespace general = ScriptLocalization::General;
namespace phrases = ScriptLocalization::Phrases_Manager;

LeagueController& Leagues() { return *LeagueController::Instance; }
const LeagueData& CurrentLeague() { return *Leagues().GetCurrentLeague().data; }
std::string Upper(std::string_view text) { return engine::unicode::ToUpper(text); }
std::string Number(double value) { return UIController::GetNumberAsString(value, 1); }
std::string LevelText() { return ToText(Leagues().GetCurrentLeagueLevel()); }

// Uses the same number as upper end and value, so the bar is full whatever the real progress is.
void Full(ProgressBarUI& bar, double max) {
  bar.Setup(0, max, max);
  bar.UpdateUI();
}

// Accepts a null button, because some layouts of the panel leave optional buttons out.
void SetOn(const Ref<Button>& button, bool on) {
  if (button) button->SetInteractable(on);
}

/// The milestones of a city's story that the save has complete.
int CompleteMilestones(const MilestoneTrack& track) {
  int complete = 0;
  for (const Ref<MilestoneData>& milestone : track.milestoneData) {
    const auto& missions = milestone->missionDataList;
    // A milestone counts only when all its missions are complete, and adds 1 then. One without
    // missions counts as complete, since all_of is true for an empty list.
    complete += std::ranges::all_of(missions, [](const Ref<MissionData>& mission) {
      return MissionController::IsComplete(mission->id, mission->sceneId);
    });
  }
  return complete;
}

std::string RaceNumberText(std::string_view race) {
  // The milestone is the number of races won, so the next race is one higher: 2 won out of 5 gives
  // "3/5". Callers use this only while a race is left, or the number would pass the total.
  return fmt::format("{} {}/{}", race, Leagues().currentMilestone + 1, CurrentLeague().milestones);
}

}  // namespace

void LeaguePrestige::Describe(Schema<LeaguePrestige>& schema) {
  // The required references are used without a null check in the drawing code; those bound with
  // Field are tested before use. A reference moved from one group to the other needs its uses
  // changed too.
  schema.Required("progressCash", &LeaguePrestige::progressCash);
  schema.Required("progressRP", &LeaguePrestige::progressRP);
  schema.Field("progressMissions", &LeaguePrestige::progressMissions);
  schema.Required("bossRaceButton", &LeaguePrestige::bossRaceButton);
  schema.Required("bossRaceButtonText", &LeaguePrestige::bossRaceButtonText);
  schema.Required("leagueUpButton", &LeaguePrestige::leagueUpButton);
  schema.Required("leagueUpButtonText", &LeaguePrestige::leagueUpButtonText);
  schema.Field("buttonClaimRewards", &LeaguePrestige::buttonClaimRewards);
  schema.Field("buttonClaimRewardsText", &LeaguePrestige::buttonClaimRewardsText);
  schema.Required("currentCityText", &LeaguePrestige::currentCityText);
  schema.Field("currentCityImage", &LeaguePrestige::currentCityImage);
  schema.Required("currentCityBossIcon", &LeaguePrestige::currentCityBossIcon);
  schema.Required("currentBossTitle", &LeaguePrestige::currentBossTitle);
  schema.Field("currentBossDescription", &LeaguePrestige::currentBossDescription);
  schema.Required("nextCityTitle", &LeaguePrestige::nextCityTitle);
  schema.Required("nextCityGarageIcon", &LeaguePrestige::nextCityGarageIcon);
  schema.Required("nextCityGarageLock", &LeaguePrestige::nextCityGarageLock);
  schema.Required("nextCitySlot", &LeaguePrestige::nextCitySlot);
  schema.Required("stage2A", &LeaguePrestige::stage2A);
  schema.Required("stage2B", &LeaguePrestige::stage2B);
  schema.Action("AttemptBossRace", &LeaguePrestige::AttemptBossRace);
  schema.Action("AttemptPrestige", &LeaguePrestige::AttemptPrestige);
}

void LeaguePrestige::OnEnable() {
  // Upgrades and currency changes can alter what is affordable while the panel is open, so they
  // redraw all of it, not just the bars.
  ListenWhileEnabled(GameController::OnLevelLoaded, &LeaguePrestige::UpdateUI);
  ListenWhileEnabled(EconomyController::OnUpgradeEvent, &LeaguePrestige::UpdateUI);
  ListenWhileEnabled(PlayerController::OnCurrencyUpdated, &LeaguePrestige::UpdateUI);
}

void LeaguePrestige::OnStart() { UpdateUI(); }

void LeaguePrestige::UpdateUI() {
  ShowCity();
  const CityData& city = *CurrentLeague().city;
  // Both conditions matter: ShowEventCity dereferences the milestone track, so an event city
  // without one is drawn as a league city.
  if (city.eventCity && city.milestoneTrack) {
    ShowEventCity();
  } else {
    ShowLeagueCity();
  }
}

void LeaguePrestige::ShowCity() {
  const LeagueData& league = CurrentLeague();
  const CityData& city = *league.city;
  // A city without a banner leaves the picture that is already there.
  if (currentCityImage && city.banner) currentCityImage->sprite = city.banner;
  currentCityText->SetText(city.title);
  currentCityBossIcon->sprite = league.leagueBoss->portrait;
  currentBossTitle->SetText(fmt::format("{} - {}", league.leagueBoss->title, general::BOSS()));
  if (currentBossDescription) currentBossDescription->SetText(league.leagueBoss->bio);
}

void LeaguePrestige::ShowEventCity() {
  const LeagueController& leagues = Leagues();
  // The points for one race, not for the whole city: the progress shown beside it counts from the
  // last won boss race.
  const double need = CurrentLeague().RacingPointsPerMilestone();
  stage2A->SetActive(false);
  stage2B->SetActive(true);
  SetOn(bossRaceButton, leagues.IsBossRaceReached());
  if (progressMissions) {
    const MilestoneTrack& track = *CurrentLeague().city->milestoneTrack;
    progressMissions->Setup(0, static_cast<double>(track.milestoneData.size()),
                            CompleteMilestones(track));
    // Setup only hands over the range and value; each bar in this panel is followed by UpdateUI to
    // draw them.
    progressMissions->UpdateUI();
  }
  // With all races won there is no next race to count towards, so the bar is drawn full and the
  // claim button stays on until the reward is collected.
  if (leagues.IsFinalMilestone()) {
    bossRaceButtonText->SetText(Upper(general::Done()));
    Full(*progressRP, need);
    SetClaimRewardsButton(!IsRewardCollected());
    return;
  }
  SetLeagueUpButton(false);
  SetClaimRewardsButton(false);
  progressRP->Setup(0, need, leagues.currentRacingPointProgress);
  progressRP->UpdateUI();
  bossRaceButtonText->SetText(Upper(RaceNumberText(general::Race())));
}

void LeaguePrestige::ShowLeagueCity() {
  const LeagueController& leagues = Leagues();
  const LeagueData& league = CurrentLeague();
  stage2A->SetActive(true);
  stage2B->SetActive(false);

  // At the last league this is the current league itself, so its data can be read without a null
  // check. The comparison below then hides the slot, as there is no next city to show.
  const League next = leagues.GetNextLeague();
  // The locked look, with the garage icon at about 59% opacity (150/255), is set on each redraw.
  // The finished branch below takes it back, so the order of the two matters.
  nextCityGarageLock->SetActive(true);
  nextCityGarageIcon->sprite = next.data->city->worldMapGarage;
  nextCityGarageIcon->color = Color(1, 1, 1, 150.0f / 255);
  nextCitySlot->SetActive(next.data != leagues.GetCurrentLeague().data);
  nextCityTitle->SetText(fmt::format("{} (<sprite=0>{})", next.data->city->title,
                                     ToText(league.prestigePointsOnCompletion)));

  // A city played away from the player's own league is shown as finished, whatever its own
  // progress, and offers neither a boss race nor a league-up.
  const bool elsewhere = !leagues.GetCurrentLeagueLevelActive();
  if (elsewhere || leagues.IsFinalMilestone()) {
    if (elsewhere || IsRewardCollected()) {
      SetLeagueUpButton(false);
      leagueUpButtonText->SetText(Upper(general::Done()));
      const double required = league.leagueCashRequirements;
      progressCash->Setup(0, required, required);
      // Shows the requirement on both sides, as 5M/5M would be, instead of the real profits, which
      // may be above it or belong to a city played elsewhere.
      progressCash->valueTextOverride = fmt::format("{}/{}", Number(required), Number(required));
      progressCash->UpdateUI();
      nextCityGarageLock->SetActive(false);
      nextCityGarageIcon->color = engine::kWhite;
    } else {
      SetLeagueUpButton(true);
      // A reward with leagueUp off keeps the player in this league, so the button speaks of
      // claiming instead.
      leagueUpButtonText->SetText(
          Upper(league.rewardData.leagueUp ? general::LeagueUp() : general::ClaimRewards()));
      ShowCashProgress();
    }
    // Reached by both branches above: whether or not the reward is collected, no boss race is left
    // to start.
    SetOn(bossRaceButton, false);
    bossRaceButtonText->SetText(Upper(general::Done()));
    Full(*progressRP, league.RacingPointsPerMilestone());
    return;
  }
  SetLeagueUpButton(false);
  SetOn(bossRaceButton, leagues.IsBossRaceReached());
  progressRP->Setup(0, league.RacingPointsPerMilestone(), leagues.currentRacingPointProgress);
  progressRP->UpdateUI();
  bossRaceButtonText->SetText(RaceNumberText(general::Race()));
  ShowCashProgress();
}

// The claimed flag alone is not enough when the reward has a car: while that car is still locked
// this stays false, and the claim can be made again.
bool LeaguePrestige::IsRewardCollected() const {
  if (!Leagues().LeagueRewardClaimed()) return false;
  const std::string& carId = CurrentLeague().rewardData.carId;
  // A reward without a car is all paid once it is claimed.
  if (carId.empty()) return true;
  const Ref<CarData> car = GarageController::instance->GetCarData(carId);
  // A car id the garage does not know counts as collected; otherwise the claim would stay open for
  // a car that cannot be unlocked.
  return !car || Car(car).unlocked;
}

void LeaguePrestige::ShowCashProgress() {
  const double required = CurrentLeague().leagueCashRequirements;
  const double profits = Leagues().currentCashProgress;
  // The bar runs on a log scale so that early profits are visible: 1,000 of 1,000,000 is about 6.9
  // of 13.8, half the bar. The text override keeps the plain numbers, which the logarithms would
  // otherwise replace.
  progressCash->Setup(0, std::log(required), std::log(profits));
  progressCash->valueTextOverride = fmt::format("{}/{}", Number(profits), Number(required));
  progressCash->UpdateUI();
}

void LeaguePrestige::SetLeagueUpButton(bool on) {
  // Logged only when the button goes from off to on, so repeated redraws do not fill the log. The
  // test must come before the new state is set.
  if (on && !leagueUpButton->IsInteractable()) log::Info("League Up Button true");
  leagueUpButton->SetInteractable(on);
  // Tappable before the income is there, so that the manager can say what is missing, but grey
  // until then, as every button is that cannot be afforded yet.
  const bool ready = Leagues().currentCashProgress >= CurrentLeague().leagueCashRequirements;
  leagueUpButton->SetStyle(ready ? engine::ButtonStyle::Green : engine::ButtonStyle::Grey);
}

// Once the event's prize is paid and its car is in the garage, the button says so, as the league-up
// button does in a league city.
void LeaguePrestige::SetClaimRewardsButton(bool on) {
  SetOn(buttonClaimRewards, on);
  if (!buttonClaimRewardsText) return;
  // Worked out again instead of taken from the argument, because "off" has two meanings: races are
  // still to be won, or the prize is already collected. Only the second reads as done.
  const bool done = Leagues().IsFinalMilestone() && IsRewardCollected();
  buttonClaimRewardsText->SetText(Upper(done ? general::Done() : general::ClaimRewards()));
}

void LeaguePrestige::AttemptBossRace() {
  const LeagueController& leagues = Leagues();
  const LeagueData& league = CurrentLeague();
  UIController& ui = *UIController::instance;
  // Checked before the points, because a finished city has no next race that more points could
  // open.
  if (leagues.currentMilestone >= league.milestones) {
    return ui.Notify(phrases::BossRacesFinished());
  }
  // Logged before the points are checked, while the second event comes after. The difference
  // between the two counts is the attempts that lacked racing points.
  AnalyticsController::instance->LogCustomEvent("BossRaceAttempt", LevelText());
  if (leagues.currentRacingPointProgress < league.RacingPointsPerMilestone()) {
    return ui.Notify(phrases::EarnMoreRacingPoints());
  }
  AnalyticsController::instance->LogCustomEvent("BossRaceAttemptStartRace", LevelText());
  RaceController& races = *RaceController::instance;
  const std::vector<Car>& garageCars = GarageController::instance->playerCars;
  // The race needs an unlocked car, so a locked selection is replaced by the first car of the
  // garage. With an empty garage the selection stays as it is.
  if (!races.GetCurrentCarInstance().IsUnlocked() && !garageCars.empty()) {
    races.SetCurrentCar(garageCars.front().data);
  }
  races.StartRace(league.city->bossTrack, leagues.GetCurrentBoss(), false);
}

void LeaguePrestige::AttemptPrestige() {
  LeagueController& leagues = Leagues();
  const LeagueData& league = CurrentLeague();
  // Boss races come first: until all are won this returns without a message or an analytics event.
  if (leagues.currentMilestone < league.milestones) return;
  AnalyticsController& analytics = *AnalyticsController::instance;
  analytics.LogCustomEvent("PrestigeAttempted", LevelText());
  // Levels count from 0, so with 5 leagues level 4 is the last: 4 + 1 >= 5.
  const bool lastLeague = leagues.GetCurrentLeagueLevel() + 1 >= std::ssize(leagues.Leagues());
  // Tested ahead of the general check for a collected reward, which returns silently; here the
  // player is told that the ladder has ended.
  if (lastLeague && leagues.LeagueRewardClaimed()) {
    return UIController::instance->Notify(phrases::MaxLeagueLevelReached());
  }
  // A reward that was paid, with its car in the garage, is never paid again: not after a restart,
  // nor in a city that is not on the ladder.
  if (IsRewardCollected()) return;
  // The button can be tapped with too little income, so this check is what holds the claim back.
  if (leagues.currentCashProgress < league.leagueCashRequirements) {
    return UIController::instance->Notify(phrases::Cash_income_is_too_low());
  }
  analytics.LogCustomEvent("PrestigeSuccessful", LevelText(), {}, true);
  analytics.LogCustomEvent(fmt::format("LeagueUpLevel{}", LevelText()), {}, {}, true);
  // Closed first, so that a second tap or the back key finds nothing to press.
  if (const Ref<UIPopup> popup = Object().GetComponent<UIPopup>()) popup->Hide();
  leagues.ClaimLeagueClearReward();
}

}  // namespace game
