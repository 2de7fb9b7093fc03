#pragma once

#include "framework/controller.h"

namespace game {

/// The flow of the game: it starts every other controller in order, loads one level at a time on
/// top of the persistent objects, and turns frames into a tick a second.
class GameController : public Controller {
 public:
  enum class Mode { Tycoon, Racing, Splash };

  static void Describe(Schema<GameController>& schema);

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

  /// The first stage of the start-up. The second follows once the player has consented.
  void Initialize() override;
  /// Drops the level and starts up again on what the save file holds.
  void Restart();
  /// Asked again later in the game, any answer starts it anew from the splash scene.
  void ShowGDPRPopup();

  /// Refused, with no effect at all, for an unknown scene and while another load runs.
  bool LoadLevel(std::string levelToLoad, bool showLoadingOverlay);
  /// The city of the current league.
  void LoadGame();
  void LoadLastCity();
  bool LoadRacing(std::string sceneName);

  static bool IsRacing() { return instance && instance->currentGameMode == Mode::Racing; }
  /// The online menu, in the racing mode that its races need. Leaving it settles no race.
  bool LoadOnlineMenu(std::string sceneName);
  /// Whether the level is a race, rather than a city or the online menu.
  bool IsRaceLevel() const {
    return currentGameMode == Mode::Racing && currentLevel != onlineMenuLevel;
  }
  /// While a city loads that the player came to from the online menu, which settles no race.
  bool IsReturningFromOnlineMenu() const { return returnsFromOnlineMenu; }
  const std::string& GetCurrentLevel() const { return currentLevel; }
  bool IsLoadingLevel() const { return loadingLevel; }
  float GetLoadingProgress() const { return loadingLevelProgress; }
  static bool IsSceneLoaded(std::string_view sceneName) { return bool(Scenes::Find(sceneName)); }
  static int SceneIndexFromName(std::string_view sceneName) { return Scenes::IndexOf(sceneName); }
  static std::string NameFromIndex(int index) { return Scenes::Names().at(index); }

  /// Offers the trip to the city of a seasonal event.
  void CheckEventActive();
  void PauseGame() { Time::SetScale(0); }

  void DebugAddCurrency(float amount);
  void DebugAddGems(float amount);
  void DebugAddLeaguePoints(float amount);
  void DebugCompleteCurrentMission();

  static inline Ref<GameController> instance;
  static inline Event<> OnLevelLoadingStarted;
  static inline Event<> OnLevelLoaded;
  static inline Event<> OnTickEvent;

  /// The scene that is loaded or being loaded; the scope of a city's saved values.
  std::string currentLevel;
  Mode currentGameMode = Mode::Tycoon;
  Mode previousGameMode = Mode::Tycoon;
  /// The trophies of the last race, from its results screen until the race is settled.
  int acquiredRacingPoints = 0;
  bool returnFromPrestige = false;
  int pauseCount = 0;
  float tickStep = 1;

 private:
  void AskForConsent();
  void ShowEULAPopup();
  void ShowGDPRMoreInfoPopup();
  Routine ContinueAfterConsent();
  void InitializeAfterGDPR();
  void InitializeSettings();
  void ShowFTUE();

  bool CanLoad(std::string_view sceneName) const;
  Routine LoadSceneAsync(std::string sceneName, bool returnsFromRace);
  /// Turns the race just left into its rewards and its league progress, before the city hears
  /// that it has loaded.
  void CheckReturnFromRacing();
  void EnterRace();
  void EnterCity(bool returnsFromRace);
  void CelebrateNewLeague();
  void InitializeOnlineServices();

  void LeaveLevel();
  void SaveOnLeaving();
  void ShowPausePopup();
  void ResumeGame();

  std::string splashSceneName;
  /// What the match server loads in place of the splash scene.
  std::string batchSceneName;
  Ref<SceneObject> cameraInitial;

  std::string _lastCity;
  bool loadingLevel = false;
  bool returnsFromOnlineMenu = false;
  std::string onlineMenuLevel;
  float loadingLevelProgress = 0;
  float tickTime = 0;
  RoutineHandle pendingPause;
};

}  // namespace game
