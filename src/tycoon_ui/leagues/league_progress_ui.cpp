/*
 * Keeps the HUD's league badge in step with the league progress, the loaded level and the track
 * upgrades. UpdateUI guards against a controller that is not ready and catches failures, while
 * Refresh does the drawing: first the icon and stars of the city on the scene, then, only if that
 * is the league's city, the bars, the title and the animation. SetStarRating also runs alone,
 * since a track upgrade changes nothing but the stars.
 */
#include "tycoon_ui/leagues/league_progress_ui.h"

#include <cmath>
#include <exception>

#include "engine/animation/animator.h"
#include "engine/content/schema.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/flow/game_controller.h"
#include "framework/save/game_state_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon/level/level_settings.h"
#include "tycoon_ui/characters/character_data.h"
#include "tycoon_ui/leagues/city_data.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/widgets/star_container.h"

namespace game {
namespace {

constexpr std::string_view kLeagueUpNow = "<size=120%><color=#ffaa00>LEAGUE UP NOW";
constexpr std::string_view kBossRace = "<size=120%><color=#ffaa00>BOSS RACE";
constexpr std::string_view kFinalBossRace = "<size=120%><color=#ffaa00>FINAL BOSS RACE";

}  // namespace

void LeagueProgressUI::Describe(Schema<LeagueProgressUI>& schema) {
  schema.Field("mainContainer", &LeagueProgressUI::mainContainer);
  schema.Required("progressCash", &LeagueProgressUI::progressCash);
  schema.Required("progressRP", &LeagueProgressUI::progressRP);
  schema.Required("leagueIcon", &LeagueProgressUI::leagueIcon);
  schema.Field("leagueIconAnimator", &LeagueProgressUI::leagueIconAnimator);
  schema.Required("leagueTitle", &LeagueProgressUI::leagueTitle);
  schema.Required("nextLeagueIcon", &LeagueProgressUI::nextLeagueIcon);
  schema.Field("starContainer", &LeagueProgressUI::starContainer);
}

void LeagueProgressUI::OnEnable() {
  ListenWhileEnabled(LeagueController::OnLeagueProgressUpdated, &LeagueProgressUI::UpdateUI);
  ListenWhileEnabled(GameController::OnLevelLoaded, &LeagueProgressUI::UpdateUI);
  ListenWhileEnabled(GarageController::OnTrackUpgraded, &LeagueProgressUI::SetStarRating);
  UpdateUI();
}

void LeagueProgressUI::UpdateUI() {
  // OnEnable calls this directly, possibly before the controller is initialized. The badge then
  // stays as it is until a later event draws it.
  if (!LeagueController::Instance || !LeagueController::Instance->initialized) return;
  try {
    // Drawing failures are caught here, so an exception does not travel into the event that
    // called.
    Refresh();
  } catch (const std::exception& failure) {
    log::Error("The league badge could not be drawn: {}", failure.what());
  }
}

void LeagueProgressUI::Refresh() {
  const LeagueController& leagues = *LeagueController::Instance;
  const Ref<CityData> sceneCity = LevelSettings::GetCurrentCity();
  if (sceneCity) leagueIcon->sprite = sceneCity->icon;
  SetStarRating();
  // Bars, title and call belong to the league being played. In another city's scene they keep
  // their last state.
  if (sceneCity != leagues.GetCurrentCity()) return;

  const LeagueData& league = *leagues.GetCurrentLeague().data;
  const auto play = [this](std::string_view state) {
    if (leagueIconAnimator) leagueIconAnimator->Play(state);
  };
  // No profits yet, as in a city just reached, is an empty bar.
  const double cash =
      std::log(leagues.currentCashProgress) / std::log(league.leagueCashRequirements);
  // The logarithm of 0 profits is minus infinity, which becomes 0 here. Profits of 1,000 against a
  // need of 1,000,000 give 6.9 / 13.8, a half-full bar.
  progressCash->SetValueWithoutNotify(std::isfinite(cash) ? static_cast<float>(cash) : 0);
  progressRP->SetValueWithoutNotify(leagues.GetBossRaceProgress());
  leagueTitle->SetText(league.city->title);
  nextLeagueIcon->sprite = league.leagueBoss->icon;

  if (!leagues.IsBossRaceReached() && !leagues.IsFinalMilestone()) return play("LeagueIconIdle");
  if (leagues.IsFinalMilestone()) {
    // With the races won but profits still short, the icon calls for action while the title stays
    // the city's name set above.
    if (leagues.currentCashProgress >= league.leagueCashRequirements) {
      leagueTitle->SetText(kLeagueUpNow);
    }
    return play("LeagueIcon");
  }
  play("LeagueIcon");
  // The milestone counts races won, so with 5 races the final one is due at 4.
  const bool last = leagues.currentMilestone == league.milestones - 1;
  leagueTitle->SetText(last ? kFinalBossRace : kBossRace);
}

void LeagueProgressUI::SetStarRating() {
  if (!starContainer) return;
  starContainer->SetStarRating(
      SaveStore().GetDataInt(DataType::TrackLevel, GameController::instance->currentLevel));
}

}  // namespace game
