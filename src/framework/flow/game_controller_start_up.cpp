/*
 * Brings the game up in two halves. Initialize prepares analytics, the player, the economy, the
 * save and the UI; InitializeAfterGDPR then starts ads, missions, audio, the shop, the garage and
 * races, opens the player's session, applies settings and loads the first scene. A batch run goes
 * straight from one half to the other, while other runs go to AskForConsent. Restart leaves the
 * level and repeats the sequence, so these steps have to bear being run more than once in a
 * process.
 */
#include "engine/core/wall_clock.h"
#include "engine/render/graphics.h"
#include "framework/flow/game_controller.h"
#include "framework/player/player_controller.h"
#include "framework/save/game_state_controller.h"
#include "framework/statistics/stats_manager.h"
#include "platform/device_info.h"
#include "platform/services/notification_service.h"
#include "platform/services/remote_settings.h"
#include "platform/services/review_service.h"
#include "racing/entry/race_controller.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytics_controller.h"
#include "services/audio/audio_controller.h"
#include "services/shop/iap_controller.h"
#include "tycoon/economy/economy_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon/level/unit_controller.h"
#include "tycoon_ui/cars/player_inventory_controller.h"
#include "tycoon_ui/characters/character_controller.h"
#include "tycoon_ui/daily_missions/daily_mission_manager.h"
#include "tycoon_ui/events/event_controller.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

using platform::NotificationService;

// Serves both as the number stored on a first run and as the fallback when the setting is read
// back.
constexpr int kDefaultQuality = 1;

// Decides the starting mode, whether consent is asked and which scene is loaded; the three have to
// agree.
bool IsBatchMode() { return platform::DeviceInfo::Get().isBatchMode; }

void ApplyQualityLevel(int level) {
  using engine::Quality;
  // A level outside the range is applied as the nearest end, and the saved number stays as it was.
  engine::Graphics::Get().quality = std::clamp(Quality{level}, Quality::Low, Quality::Ultra);
}

void SetupNotifications() {
  // A restart comes through here again, and the channel needs setting up once only.
  if (NotificationService::Get().IsInitialized()) return;
  NotificationService::Get().Initialize({.id = "GameDefault",
                                         .name = "Default Game Channel",
                                         .description = "Generic notifications"});
}

void ClearNotifications() { NotificationService::Get().CancelAll(); }

// Runs after ClearNotifications, so each start replaces the pending reminder instead of adding
// another. A start at 18:00 on Monday moves it to 18:00 on Tuesday.
void CreateNotifications() {
  NotificationService::Get().Schedule({
      .title = Translate("PushNotification/GarageFull/Title"),
      .body = Translate("PushNotification/GarageFull/Body"),
      .smallIcon = "icon_0",
      .largeIcon = "icon_1",
      .deliveryTime = engine::WallClock::Get().Now() + TimeSpan::FromHours(24),
  });
}

void ConnectToReviews() {
  // A ReviewError ends here as a warning, because the first scene is loaded after this call and
  // must not depend on it.
  try {
    platform::ReviewService::Get().Connect();
  } catch (const platform::ReviewError& error) {
    log::Warning("{}", error.what());
  }
}

}  // namespace

void GameController::Initialize() {
  // ShowFTUE later looks for Splash as the previous mode, so a batch run, which starts in Racing,
  // does not count as coming from the intro.
  currentGameMode = IsBatchMode() ? Mode::Racing : Mode::Splash;

  AnalyticsController::instance->Initialize();

  PlayerController::instance->Initialize();

  EconomyController::instance->Initialize();

  UnitController::instance->Initialize();

  GameStateController::instance->Initialize();

  UIController::instance->Initialize();

  if (IsBatchMode()) {
    InitializeAfterGDPR();
  } else {
    AskForConsent();
  }
  // Tells that this method ran to its end, not by itself that InitializeAfterGDPR did.
  initialized = true;
}

// The level goes first, so that nothing of it writes into the record that is about to be loaded.
void GameController::Restart() {
  LeaveLevel();
  Initialize();
}

void GameController::LeaveLevel() {
  UIController::instance->DismissAll();
  UIController::instance->HideTycoonUI();
  if (IsSceneLoaded(currentLevel)) Scenes::UnloadNow(currentLevel);
  // Cleared after the unload, which still needs the name. From here on, a cash operation that
  // names no level finds no scope and changes nothing.
  currentLevel.clear();
  cameraInitial->SetActive(true);
}

void GameController::InitializeAfterGDPR() {
  AdsController::instance->Initialize();

  LeagueController::Instance->Initialize();

  MissionController::instance->Initialize();

  AudioController::instance->Initialize();

  IAPController::instance->Initialize();

  GarageController::instance->Initialize();

  RaceController::instance->Initialize();

  CharacterController::instance->Initialize();

  // Logs to analytics and reads the save, both of which Initialize has set up by now.
  PlayerController::instance->StartSession();
  cameraInitial->SetActive(false);

  PlayerInventoryController::instance->Initialize();

  EventController::instance->Initialize();

  // A changed consent comes here with statistics that are newer than the saved text.
  if (!StatsManager::instance->IsInitialized()) {
    StatsManager::instance->Initialize(SaveStore().gameState.compressedStatistics);
  }

  // An absent remote value reads as false, so daily missions run unless they are switched off
  // explicitly.
  if (!platform::RemoteSettings::Get().GetBool("DisableDailyMissions", false)) {
    DailyMissionManager::Instance->Initialize();
  }

  InitializeSettings();
  SetupNotifications();
  ClearNotifications();
  CreateNotifications();
  ConnectToReviews();
  LoadLevel(IsBatchMode() ? batchSceneName : splashSceneName, false);
}

void GameController::InitializeSettings() {
  PlayerController& player = *PlayerController::instance;
  // Here -1 means that nothing was saved yet. On such a first run the default is stored, and
  // OnSettingsUpdated is raised before the quality reaches Graphics.
  if (const int quality = player.GetSettingInt(SettingType::QualityLevel, -1); quality == -1) {
    log::Info("Setting quality level to {}", kDefaultQuality);
    player.SetSettingInt(SettingType::QualityLevel, kDefaultQuality);
  } else {
    log::Info("Quality level already at {}", quality);
  }
  ApplyQualityLevel(player.GetSettingInt(SettingType::QualityLevel, kDefaultQuality));
  AudioController::instance->SetMusic();
  AudioController::instance->SetSounds();
}

void GameController::ShowFTUE() {
  const bool followsIntro = currentGameMode == Mode::Tycoon && previousGameMode == Mode::Splash;
  // StartSession counts the first session as 1, so the opening lines are said in that session
  // only, and just on the step from Splash to Tycoon.
  if (!followsIntro || PlayerController::instance->GetPlayer().sessionsPlayed > 1) return;
  CharacterController::instance->SayOpeningLines();
}

}  // namespace game
