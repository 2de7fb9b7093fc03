/*
 * Ties the game's flow to the life of the application: it claims the single instance, starts the
 * initialisation, raises the tick, and reacts to pausing, lost focus and quitting. Pausing and
 * quitting share SaveOnLeaving, which deals with the idle earnings before it writes the save. A
 * race that loses focus gets a popup, and hiding that popup sets time running again. The current
 * mode, level and loading flag decide which of these reactions apply.
 */
#include "framework/flow/game_controller.h"

#include "engine/content/schema.h"
#include "framework/player/player_controller.h"
#include "framework/save/game_state_controller.h"
#include "framework/text/script_localization.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/events/event_controller.h"
#include "tycoon_ui/leagues/city_data.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

/// Long enough for the pause popup to have opened.
constexpr double kPauseDelay = 0.22;

}  // namespace

void GameController::Describe(Schema<GameController>& schema) {
  schema.Required("splashSceneName", &GameController::splashSceneName);
  schema.Required("batchSceneName", &GameController::batchSceneName);
  schema.Required("cameraInitial", &GameController::cameraInitial);
  schema.Field("tickStep", &GameController::tickStep);
  schema.Readout("currentLevel", &GameController::currentLevel);
  schema.Readout("currentGameMode", &GameController::currentGameMode);
  schema.Action("ShowGDPRPopup", &GameController::ShowGDPRPopup);
  schema.Action("LoadGame", &GameController::LoadGame);
  schema.Action("LoadRacing", &GameController::LoadRacing);
  schema.Action("LoadLastCity", &GameController::LoadLastCity);
  schema.Action("DebugAddCurrency", &GameController::DebugAddCurrency);
  schema.Action("DebugAddGems", &GameController::DebugAddGems);
  schema.Action("DebugAddLeaguePoints", &GameController::DebugAddLeaguePoints);
  schema.Action("DebugCompleteCurrentMission", &GameController::DebugCompleteCurrentMission);
}

// The result can be ignored, because a duplicate is removed inside the call and nothing here
// touches the component afterwards.
void GameController::OnCreate() { BecomeInstance(*this, instance); }

void GameController::OnStart() { Initialize(); }

void GameController::OnUpdate() {
  if (!initialized) return;
  tickTime += Time::Delta();
  // Time goes on adding up while nobody listens, so a late first subscriber may get its tick at
  // the next update. What exceeds the step is dropped: with a step of 1, a frame that brings the
  // total to 3.2 raises one tick, not three, and counting restarts at 0.
  if (tickTime < tickStep || !OnTickEvent.HasSubscribers()) return;
  OnTickEvent.Raise();
  tickTime = 0;
}

void GameController::OnApplicationPause(bool paused) {
  if (paused) {
    ++pauseCount;
    SaveOnLeaving();
  } else if (initialized && currentGameMode == Mode::Tycoon) {
    // Only a return to the tycoon mode looks for idle coins; coming back to a race or the splash
    // scene does not.
    GarageController::instance->CheckIdleCoins();
  }
}

// Once the time scale is 0 the game counts as paused, so losing focus again opens no second popup.
void GameController::OnApplicationFocus(bool focused) {
  // Only a tycoon race, which is the level itself, pauses; the online half runs on.
  if (focused || !IsRaceLevel() || Time::Scale() == 0) return;
  ShowPausePopup();
}

void GameController::ShowPausePopup() {
  const Ref<UIPopup> popup = UIController::instance->Popup(
      PopupType::YesNo, {.question = Translate("The game is paused."),
                         .icon = Sprite::Named("icon:pause on badge/blue"),
                         .okButtonText = ScriptLocalization::General::Continue(),
                         .subtitle = ScriptLocalization::Paused()});
  // Without a popup nothing would call ResumeGame, so the game is not paused at all.
  if (!popup) return;
  pendingPause = CallAfter(kPauseDelay, &GameController::PauseGame);
  ListenWhileAlive(popup->OnPopupHideEvent, &GameController::ResumeGame);
}

void GameController::ResumeGame() {
  // If the popup hides before kPauseDelay is over, the waiting pause has to be cancelled;
  // otherwise it would stop time after the resume, with no popup left to start it again.
  pendingPause.Stop();
  Time::SetScale(1);
}

void GameController::OnApplicationQuit() { SaveOnLeaving(); }

void GameController::SaveOnLeaving() {
  if (!SaveStore().initialized) return;
  // Earnings that were not collected yet are to be offered again.
  if (!loadingLevel && !GarageController::instance->HasIdleCoinsToCollect()) {
    GarageController::UpdateIdleCoinsCollectedTime();
  }
  SaveStore().SaveGame();
}

void GameController::CheckEventActive() {
  if (!EventController::IsEventActive()) return;
  const Ref<LeagueData> eventLeague = EventController::instance->eventLeague;
  // Nothing is offered when the event has no league, or when the player is in its city already.
  if (!eventLeague || LeagueController::Instance->GetCurrentCity() == eventLeague->city) return;
  UIController::instance->Popup(PopupType::YesNo,
                                {.question = ScriptLocalization::Event::PopupBody(),
                                 .yesEvent = WhileAlive([this, eventLeague] {
                                   // A refused load returns false and leaves the league as it is.
                                   // An accepted one returns as soon as the loading is started, so
                                   // the league is switched without waiting for the scene to
                                   // finish.
                                   if (LoadLevel(eventLeague->city->sceneName, true)) {
                                     LeagueController::Instance->Initialize(eventLeague);
                                   }
                                 }),
                                 .cancelEvent = [] {},
                                 .okButtonText = ScriptLocalization::General::Travel(),
                                 .cancelButtonText = ScriptLocalization::General::Stay(),
                                 .subtitle = ScriptLocalization::Event::PopupHeader()});
}

void GameController::DebugAddCurrency(float amount) {
  log::Info("Adding ${}", UIController::GetNumberAsString(amount));
  PlayerController::instance->AddCurrency(CurrencyType::Cash, amount);
}

void GameController::DebugAddGems(float amount) {
  log::Info("Adding gems {}", UIController::GetNumberAsString(amount));
  PlayerController::instance->AddCurrency(CurrencyType::Gems, amount);
}

void GameController::DebugAddLeaguePoints(float amount) {
  log::Info("Adding LP:{}", UIController::GetNumberAsString(amount));
  // League points are held as the PrestigePoints currency.
  PlayerController::instance->AddCurrency(CurrencyType::PrestigePoints, amount);
}

void GameController::DebugCompleteCurrentMission() {
  MissionController::instance->CompleteCurrentMission();
}

}  // namespace game
