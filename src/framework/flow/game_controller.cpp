#include "framework/flow/game_controller.h"

#include "engine/content/schema.h"
#include "framework/player/player_controller.h"
#include "framework/save/game_state_controller.h"

namespace game {

void GameController::Describe(Schema<GameController>& schema) {
  schema.Required("splashSceneName", &GameController::splashSceneName);
  schema.Required("batchSceneName", &GameController::batchSceneName);
  schema.Required("cameraInitial", &GameController::cameraInitial);
  schema.Field("tickStep", &GameController::tickStep);
  schema.Readout("currentLevel", &GameController::currentLevel);
  schema.Readout("currentGameMode", &GameController::currentGameMode);
  schema.Action("LoadGame", &GameController::LoadGame);
  schema.Action("LoadRacing", &GameController::LoadRacing);
  schema.Action("DebugAddCurrency", &GameController::DebugAddCurrency);
  schema.Action("DebugAddGems", &GameController::DebugAddGems);
  schema.Action("DebugAddLeaguePoints", &GameController::DebugAddLeaguePoints);
  schema.Action("DebugCompleteCurrentMission", &GameController::DebugCompleteCurrentMission);
}

void GameController::OnCreate() { BecomeInstance(*this, instance); }

void GameController::OnStart() { Initialize(); }

void GameController::OnUpdate() {
  if (!initialized) return;
  tickTime += Time::Delta();
  if (tickTime < tickStep || !OnTickEvent.HasSubscribers()) return;
  OnTickEvent.Raise();
  tickTime = 0;
}

void GameController::OnApplicationPause(bool paused) {
  if (paused) {
    ++pauseCount;
    SaveOnLeaving();
  } else if (initialized && currentGameMode == Mode::Tycoon) {
    // TODO(GarageController): CheckIdleCoins.
  }
}

void GameController::OnApplicationFocus(bool focused) {
  if (focused || currentGameMode != Mode::Racing || Time::Scale() == 0) return;
  // TODO(UIController): the pause popup, and PauseGame 0.22 s after it opened.
}

void GameController::OnApplicationQuit() { SaveOnLeaving(); }

void GameController::SaveOnLeaving() {
  if (!SaveStore().initialized) return;
  // TODO(GarageController): UpdateIdleCoinsCollectedTime, unless idle earnings are still to
  // collect.
  SaveStore().SaveGame();
}

void GameController::CheckEventActive() {
  // TODO(EventController): ask whether to travel to the event's city.
}

// TODO(UIController): write the three amounts with GetNumberAsString(amount, 1).
void GameController::DebugAddCurrency(float amount) {
  log::Info("Adding ${}", amount);
  PlayerController::instance->AddCurrency(CurrencyType::Cash, amount);
}

void GameController::DebugAddGems(float amount) {
  log::Info("Adding gems {}", amount);
  PlayerController::instance->AddCurrency(CurrencyType::Gems, amount);
}

void GameController::DebugAddLeaguePoints(float amount) {
  log::Info("Adding LP:{}", amount);
  PlayerController::instance->AddCurrency(CurrencyType::PrestigePoints, amount);
}

void GameController::DebugCompleteCurrentMission() {
  // TODO(MissionController): CompleteCurrentMission.
}

}  // namespace game
