/*
 * Compares the league level with a set threshold whenever it is enabled or a level has loaded, and
 * switches two lists of objects once the threshold is reached.
 */
#include "tycoon_ui/leagues/league_unlocker.h"

#include "engine/content/schema.h"
#include "framework/flow/game_controller.h"
#include "tycoon_ui/leagues/league_controller.h"

namespace game {

void LeagueUnlocker::Describe(Schema<LeagueUnlocker>& schema) {
  schema.Field("leagueLevel", &LeagueUnlocker::leagueLevel);
  schema.Field("show", &LeagueUnlocker::show);
  schema.Field("hide", &LeagueUnlocker::hide);
}

void LeagueUnlocker::OnCreate() {
  // Hidden before the first check, because CheckStatus only turns these on and returns early below
  // the level.
  for (const Ref<SceneObject>& object : show) object->SetActive(false);
}

void LeagueUnlocker::OnEnable() {
  CheckStatus();
  ListenWhileEnabled(GameController::OnLevelLoaded, &LeagueUnlocker::CheckDeferredStatus);
}

void LeagueUnlocker::CheckStatus() {
  if (LeagueController::Instance->GetCurrentLeagueLevel() < leagueLevel) return;
  for (const Ref<SceneObject>& object : show) object->SetActive(true);
  for (const Ref<SceneObject>& object : hide) object->SetActive(false);
}

}  // namespace game
