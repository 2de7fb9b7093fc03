#pragma once

#include "framework/engine_names.h"
#include "modes/loading/race_info.h"

namespace engine {
class Scene;
}

namespace game {

class GameModeBase;
class SceneObjectList;

/// Loads the track of an online race or of the match server over the scenes that are there, and
/// makes the object of its mode. It also gives a track that the city has loaded its mode.
class LevelLoader : public Component {
 public:
  static void Describe(Schema<LevelLoader>& schema);

  void OnEnable() override;

  /// After each level load: starts the match server's race once, and gives a track its mode.
  void Initialize();
  /// Refuses a track that is not among the scenes, and in batch mode then quits.
  void StartRace(RaceInfo raceInfo);
  /// The same track again, for a new match in it.
  void ReloadTrack();
  /// Back to the city, leaving the track behind.
  void GotoMainMenu();
  void SetMenuActive(bool active);
  void NextTrack();
  void PreviousTrack();

  std::string menuScene;
  std::string currentScene;
  int trackIndex = 0;
  bool manualTrack = false;
  Ref<SceneObjectList> menuObjectList;
  bool menuLoaded = false;

 private:
  void OnSceneLoaded(engine::Scene& scene);
  void OnSceneUnloaded(const std::string& sceneName);
  void OnActiveSceneChanged(engine::Scene& scene);
  void StartServerSession();
  /// At most one for each load of a track.
  void CreateMode(GameModeType type, engine::Scene& track);

  bool subscribed = false;
  bool serverSessionStarted = false;
  bool reloading = false;
  /// The track that this loader loaded, which it also unloads.
  std::string loadedTrack;
  Ref<GameModeBase> createdMode;
};

}  // namespace game
