/*
 * Loads one scene at a time and handles the passage between cities, races and the online menu.
 * LoadLevel accepts or refuses at once, works out what kind of level is being left and starts
 * LoadSceneAsync, which swaps the scenes over several frames, then settles a race, enters the new
 * mode and tells the listeners. The loadingLevel flag is set before that routine starts and
 * cleared near its end, which keeps a second load out in between.
 */
#include "accounts/bridge/account_system_controller.h"
#include "accounts/challenge/leaderboard_controller.h"
#include "engine/core/strings.h"
#include "framework/flow/game_controller.h"
#include "services/analytics/analytics_controller.h"
#include "services/audio/audio_controller.h"
#include "tycoon/economy/economy_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/leagues/city_data.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

// The scene name alone decides: a track or menu with "Tycoon" in its name would be treated as a
// city.
bool IsCity(std::string_view sceneName) { return engine::Contains(sceneName, "Tycoon"); }

void RaiseIfHeard(const Event<>& event, std::string_view name) {
  if (!event.HasSubscribers()) return;
  log::Info("{} has subscribers", name);
  event.Raise();
}

}  // namespace

bool GameController::CanLoad(std::string_view sceneName) const {
  // A load that is already running is refused without a message; only an unknown name is logged as
  // an error.
  if (SceneIndexFromName(sceneName) >= 0) return !loadingLevel;
  log::Error("There is no scene named {}", sceneName);
  return false;
}

bool GameController::LoadLevel(std::string levelToLoad, bool showLoadingOverlay) {
  if (!CanLoad(levelToLoad)) return false;
  loadingLevel = true;
  previousGameMode = currentGameMode;
  UIController::instance->HideTycoonUI();
  if (showLoadingOverlay) UIController::instance->LoadingOverlayShow();
  RaiseIfHeard(OnLevelLoadingStarted, "OnLevelLoadingStarted");

  // Only a track is a race to settle; the online menu, entered in the racing mode, is none.
  const bool leavesRacingMode = IsCity(levelToLoad) && currentGameMode == Mode::Racing;
  // Must be worked out while the mode and currentLevel still describe the scene being left, as
  // IsRaceLevel reads both. From a track to a city this is true; from the online menu it is false
  // and returnsFromOnlineMenu is true; from city to city both are false.
  const bool returnsFromRace = leavesRacingMode && IsRaceLevel();
  returnsFromOnlineMenu = leavesRacingMode && !returnsFromRace;
  if (IsCity(levelToLoad)) {
    currentGameMode = Mode::Tycoon;
    UIController::instance->ShowTycoonUI();
  }
  StartRoutine(LoadSceneAsync(std::move(levelToLoad), returnsFromRace));
  return true;
}

void GameController::LoadGame() {
  const std::string city = LeagueController::Instance->GetCurrentCity()->sceneName;
  // A refused load leaves _lastCity unchanged.
  if (LoadLevel(city, true)) _lastCity = city;
}

void GameController::LoadLastCity() { LoadLevel(_lastCity, true); }

bool GameController::LoadRacing(std::string sceneName) {
  // LoadLevel checks this again, but the mode and _lastCity are changed before it is called, so a
  // refusal has to come first.
  if (!CanLoad(sceneName)) return false;
  // On the way from the online menu to a track the mode is Racing already, so _lastCity goes on
  // naming the city and not the menu.
  if (currentGameMode == Mode::Tycoon) _lastCity = currentLevel;
  currentGameMode = Mode::Racing;
  UIController::instance->DropNotifications();
  return LoadLevel(std::move(sceneName), true);
}

bool GameController::LoadOnlineMenu(std::string sceneName) {
  if (!CanLoad(sceneName)) return false;
  // IsRaceLevel compares the current level with this name, so it is set only for a load that will
  // be accepted.
  onlineMenuLevel = sceneName;
  return LoadRacing(std::move(sceneName));
}

Routine GameController::LoadSceneAsync(std::string sceneName, bool returnsFromRace) {
  AnalyticsController::instance->LogCustomEvent("LoadSceneAsyncStart", sceneName);
  loadingLevelProgress = 0;
  if (IsSceneLoaded(currentLevel)) co_await Scenes::Unload(currentLevel);
  // A target that is loaded already is removed, so that it starts afresh and the Find below cannot
  // return the old copy.
  if (IsSceneLoaded(sceneName)) co_await Scenes::Unload(sceneName);

  // Changed only after the unloading, which needs the old name, and before the load, so that code
  // starting in the new scene reads its own level.
  currentLevel = sceneName;
  for (const engine::SceneOperation load = Scenes::Load(sceneName); !load.IsDone();) {
    loadingLevelProgress = load.Progress();
    co_await NextFrame();
  }
  Scenes::SetActive(*Scenes::Find(sceneName));

  if (returnsFromRace) CheckReturnFromRacing();
  if (currentGameMode == Mode::Racing) EnterRace();
  if (currentGameMode == Mode::Tycoon) EnterCity(returnsFromRace);
  // Has to follow EnterCity, which reads returnFromPrestige; the celebration clears it.
  if (returnFromPrestige) CelebrateNewLeague();
  RaiseIfHeard(OnLevelLoaded, "OnLevelLoaded");
  if (currentGameMode == Mode::Tycoon) InitializeOnlineServices();

  loadingLevelProgress = 1;
  UIController::instance->LoadingOverlayHide();
  // Still set while the OnLevelLoaded listeners run, so a load that one of them asks for is
  // refused.
  loadingLevel = false;
  returnsFromOnlineMenu = false;
  AnalyticsController::instance->LogCustomEvent("LoadSceneAsyncEnd", sceneName);
  ShowFTUE();
}

void GameController::EnterCity(bool returnsFromRace) {
  AudioController::instance->PlayTycoonMusic();

  // After a race, the online menu or a new league the idle time is only stamped anew; other
  // arrivals, such as the first city after the start, check for coins to offer.
  if (returnsFromRace || returnsFromOnlineMenu || returnFromPrestige) {
    GarageController::UpdateIdleCoinsCollectedTime();
  } else {
    GarageController::instance->CheckIdleCoins();
  }
}

void GameController::CelebrateNewLeague() {
  EconomyController::instance->CalculateTotalProfits();

  MissionController::instance->AddProgress(1, MissionType::Prestige);

  UIController::instance->Popup(PopupType::LeagueUp);
  // Cleared so that the next level load does not celebrate the same league again.
  returnFromPrestige = false;
}

void GameController::InitializeOnlineServices() {
  // Runs after every city load, so the IsInitialized tests keep a service from being started
  // twice. A service without an instance is skipped.
  LeaderboardController* leaderboard = LeaderboardController::instance.Get();
  if (leaderboard && !leaderboard->IsInitialized()) {
    log::Info("Initializing Leaderboards");
    leaderboard->Initialize();
  }

  AccountSystemController* accounts = AccountSystemController::instance.Get();
  if (accounts && !accounts->IsInitialized()) {
    log::Info("Initializing ACS");
    accounts->Initialize();
  }
}

}  // namespace game
