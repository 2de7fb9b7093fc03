/*
 * Runs the life of the saved record: load, mend and migrate it, write it to the file, and from
 * time to time announce that a cloud copy is due. Saving passes through `Save`, which refuses
 * until `Initialize` has finished and again once a cloud save has replaced the file. That second
 * refusal lasts until the restart loads the record anew.
 */
#include "framework/save/game_state_controller.h"

#include "engine/content/schema.h"
#include "engine/core/wall_clock.h"
#include "framework/flow/game_controller.h"
#include "framework/player/player_controller.h"
#include "framework/save/migration_manager.h"
#include "framework/statistics/stats_manager.h"
#include "framework/text/script_localization.h"
#include "platform/device_info.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

constexpr double kRestartDelay = 0.5;

}  // namespace

void GameStateController::Describe(Schema<GameStateController>& schema) {
  schema.Field("cloudSaveSaveInterval", &GameStateController::cloudSaveSaveInterval);
  schema.Action("SaveGame", &GameStateController::SaveGame);
}

void GameStateController::OnCreate() { BecomeInstance(*this, instance); }

void GameStateController::Initialize() {
  log::Info("Initializing game state");
  LoadSave();
  // Set after loading, since the loaded record replaces `gameState` as a whole.
  gameState.initialized = true;
  log::Info("Game state loaded from save");
  initialized = true;
}

void GameStateController::LoadSave() {
  log::Info("Checking save file.");
  log::Info("Using new save file format");
  awaitsRestart = false;
  StatsManager::instance->Suspend();

  std::optional<GameState> loaded = file.Load();
  if (!loaded) {
    log::Info("Saved game state is null");
    // A new record has nothing to migrate, so it starts at the current version and does not
    // receive what the migrations hand out.
    gameState.player.dataVersionNumber = currentDataVersion;
    return;
  }
  log::Info("Game save exists");
  gameState = std::move(*loaded);
  // The file's text must be put aside before the next write, which replaces both the file and the
  // text held in memory.
  if (gameState.MendBalances()) file.KeepAsLoaded();
  gameState.player.sessionStarted = false;
  MigrationManager::Migrate(gameState);
}

void GameStateController::SaveGame() {
  if (savesHeld == 0) Save();
}

bool GameStateController::SaveAsOne(const std::function<void()>& change) {
  // A full copy, so that a throw can undo everything `change` did to the record. In nested calls
  // each level restores its own copy as the exception passes through.
  GameState before = gameState;
  ++savesHeld;
  try {
    change();
  } catch (...) {
    --savesHeld;
    gameState = std::move(before);
    throw;
  }
  // An enclosing call saves it all at its own end.
  return --savesHeld > 0 || Save();
}

bool GameStateController::Save() {
  if (!initialized || awaitsRestart || platform::DeviceInfo::Get().isBatchMode) return false;
  log::Info("Saving game");
  // Until the statistics are ready, the compressed text from the last load stays in the record
  // instead of being replaced by an empty set.
  if (StatsManager::instance->IsInitialized()) {
    gameState.compressedStatistics = StatsManager::instance->CompressStatisticsJson();
  }
  if (!file.Write(gameState)) return false;
  PushToCloudIfDue();
  return true;
}

void GameStateController::PushToCloudIfDue() {
  log::Info("Cloud save is available: {}", ToText(cloudSaveAvailable));
  log::Info("Last save time: {}", cloudSaveLastSaveTimeTicks);
  const DateTime now = engine::WallClock::Get().Now();
  // The last push starts at 0 ticks, so the first save after the cloud becomes available is due at
  // once. After that, with an interval of 30, a save 20 seconds later is skipped and one 30
  // seconds later is pushed.
  const double secondsSincePush = (now - DateTime(cloudSaveLastSaveTimeTicks)).TotalSeconds();
  if (!cloudSaveAvailable || secondsSincePush < cloudSaveSaveInterval) return;

  log::Info("Saving game to cloud");
  // Noted before the event is raised, so that a save made by a handler does not find the push
  // still due.
  cloudSaveLastSaveTimeTicks = now.Ticks();
  OnCloudSaveDue.Raise();
}

void GameStateController::OverrideSaveFileWithString(std::string_view json) {
  log::Info("Overriding save with string");
  const std::optional<GameState> cloud = GameState::FromText(json);
  const float localTime = gameState.player.timePlayed;
  if (!cloud) log::Warning("The cloud save could not be read.");
  if (!cloud || awaitsRestart) return;
  // A tie keeps the local save: 100 against 100 changes nothing.
  if (cloud->player.timePlayed <= localTime) {
    log::Warning("Cloud save was not loaded due to the current save has progressed further.");
    return;
  }
  // Only the file changes here. The record in memory stays the old one, and `awaitsRestart` keeps
  // it from being written over the restored save.
  if (!file.Write(*cloud)) return;

  awaitsRestart = true;
  log::Warning(
      "Cloud save was loaded because it has a higher timeplayed var, cloud:{} vs. local:{}",
      ToText(cloud->player.timePlayed), ToText(localTime));
  StartRoutine(RestartGame());
}

Routine GameStateController::RestartGame() {
  co_await Seconds(kRestartDelay);
  // A restart must not cut into a level that is still loading.
  co_await Until([] { return !GameController::instance->IsLoadingLevel(); });
  GameController::instance->Restart();
  UIController::instance->QuickNotify(ScriptLocalization::PopUp_Settings::CloudSave(),
                                      ScriptLocalization::Notification::CloudSaveLoaded());
}

void GameStateController::PrestigeReset() {
  gameState.unitData.clear();
  PlayerController::instance->SetCurrency(CurrencyType::Cash, 0);
  PlayerController::instance->SetCurrency(CurrencyType::RacingPoints, 0);
}

}  // namespace game
