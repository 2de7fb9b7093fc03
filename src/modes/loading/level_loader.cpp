/*
 * Turns a RaceInfo into a loaded track scene with a mode object in it. StartRace checks the scene
 * name, stores the race in RaceInfo::currentRace and requests the load; OnSceneLoaded then
 * activates the scene and calls CreateMode. Initialize runs on each level load and either starts
 * the batch-mode session once or gives an already active track scene its mode. The name in
 * loadedTrack ties the steps together: it is set before the load is requested, and the scene
 * callbacks compare against it to ignore other scenes.
 */
#include "modes/loading/level_loader.h"

#include "accounts/events/race_event_definition.h"
#include "accounts/events/race_event_manager.h"
#include "engine/content/schema.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "framework/flow/game_controller.h"
#include "framework/flow/scene_object_list.h"
#include "framework/util/command_line.h"
#include "modes/game_mode_base.h"
#include "net/session/network.h"
#include "online/game_info.h"
#include "platform/device_info.h"
#include "racing/entry/race_controller.h"

namespace game {
namespace {

// Needed only where Initialize adopts a scene that is already active. StartRace does not ask for
// it, so scenes with other names can be raced too.
constexpr std::string_view kTrackPrefix = "Racing_";
/// A city, which is never a race's scene.
constexpr std::string_view kCityMark = "Tycoon";
/// A match server that cannot host what it was asked for.
constexpr int kUnknownLevelStatus = 2;

bool IsBatchMode() { return platform::DeviceInfo::Get().isBatchMode; }

// One scene name fills all three track fields, and raceEvent stays empty, so the race belongs to
// no event.
RaceInfo RaceOn(std::string track, GameModeType type) {
  return {
      .race = {.gameMode = type, .track = track, .trackName = track, .trackDisplayName = track}};
}

}  // namespace

void LevelLoader::Describe(Schema<LevelLoader>& schema) {
  schema.Field("menuScene", &LevelLoader::menuScene);
  schema.Readout("trackIndex", &LevelLoader::trackIndex);
  schema.Readout("currentScene", &LevelLoader::currentScene);
  schema.Action("GotoMainMenu", &LevelLoader::GotoMainMenu);
  schema.Action("NextTrack", &LevelLoader::NextTrack);
  schema.Action("PreviousTrack", &LevelLoader::PreviousTrack);
}

void LevelLoader::OnEnable() {
  ListenWhileEnabled(GameController::OnLevelLoaded, &LevelLoader::Initialize);
}

void LevelLoader::Initialize() {
  // Initialize runs again with each level load; a second subscription would make every scene
  // callback run twice.
  if (!std::exchange(subscribed, true)) {
    ListenWhileAlive(Scenes::OnLoaded, &LevelLoader::OnSceneLoaded);
    ListenWhileAlive(Scenes::OnUnloaded, &LevelLoader::OnSceneUnloaded);
    ListenWhileAlive(Scenes::OnActiveChanged, &LevelLoader::OnActiveSceneChanged);
  }
  engine::Scene& active = Scenes::Active();
  // The current scene became active before the subscription above could report it, so its handler
  // is called by hand.
  OnActiveSceneChanged(active);
  log::Info("Starting levelloader {}", active.Name());

  if (IsBatchMode()) {
    // The flag is set before the session starts, so an Initialize that comes with the track's own
    // load does not start it again.
    if (!std::exchange(serverSessionStarted, true)) StartServerSession();
  } else if (active.Name().starts_with(kTrackPrefix) && active.Name() != loadedTrack) {
    log::Info("Not menu!");
    // This scene was loaded by someone else, so loadedTrack stays as it is and the loader will not
    // unload the scene.
    RaceInfo::currentRace->emplace(RaceOn(active.Name(), GameModeType::Racing));
    currentScene = active.Name();
    CreateMode(GameModeType::Racing, active);
  }
}

void LevelLoader::StartServerSession() {
  const auto type = static_cast<GameModeType>(CommandLine::GetInt("-gameMode", 0));
  const std::string level = CommandLine::GetString("-level").value_or("");
  log::Info("Starting server session: track={} gameMode={}", level, EnumName(type));
  StartRace(RaceOn(level, type));
}

void LevelLoader::StartRace(RaceInfo raceInfo) {
  // A copy, because raceInfo is moved away below while the name is still needed.
  const std::string track = raceInfo.race.trackName;
  // An arena is a scene of its own name, with its mode in it.
  if (GameController::SceneIndexFromName(track) < 0 || track.find(kCityMark) != std::string::npos ||
      track == menuScene) {
    if (IsBatchMode()) {
      log::Error("Don't have the requested scene ({}) to load, going to exit.", track);
      engine::World::Current().RequestQuit(kUnknownLevelStatus);
    } else {
      log::Error("There is no track named {}", track);
    }
    // Nothing has been changed yet, so a refused request leaves the previous race and track in
    // place.
    return;
  }
  // An online race never takes over what a tycoon race left.
  net::Network::SetMode(net::NetworkMode::Client);
  if (const Ref<RaceController> races = RaceController::instance) {
    races->raceMode = RaceController::RaceMode::Regular;
    races->isChallenge = false;
    races->currentRace = nullptr;
  }
  *RaceInfo::currentRace = std::move(raceInfo);
  currentScene = track;
  // The old track goes while loadedTrack still holds its name, which is the only record of what to
  // unload.
  if (!loadedTrack.empty() && GameController::IsSceneLoaded(loadedTrack)) {
    Scenes::UnloadNow(loadedTrack);
  }
  // Set before the load is requested, since OnSceneLoaded drops a scene whose name does not match.
  loadedTrack = track;
  Scenes::Load(track);
}

void LevelLoader::OnSceneLoaded(engine::Scene& scene) {
  if (scene.Name() != loadedTrack) return;
  Scenes::SetActive(scene);
  // With no current race the scene still becomes active but gets no mode.
  if (*RaceInfo::currentRace) CreateMode((*RaceInfo::currentRace)->race.gameMode, scene);
}

void LevelLoader::CreateMode(GameModeType type, engine::Scene& track) {
  // Initialize can run again while the same track is active; the mode made the first time sits in
  // that scene and ends the call. Scenes are compared by address, not by name.
  if (createdMode && &createdMode->Object().GetScene() == &track) return;
  // An arena's mode is part of the arena.
  const Ref<GameModeBase> placed = GameModeBase::Instance;
  if (placed && &placed->Object().GetScene() == &track) return;
  const GameModeDefinition* definition = GameInfo::Instance().GetGameModeDefinition(type);
  if (!definition || !definition->prefab) {
    log::Error("There is no mode of type {}", EnumName(type));
    // A match server with no mode would wait for its players for ever.
    if (IsBatchMode()) engine::World::Current().RequestQuit(kUnknownLevelStatus);
    return;
  }
  createdMode = Instantiate(definition->prefab)->GetComponent<GameModeBase>();
}

void LevelLoader::OnSceneUnloaded(const std::string& sceneName) {
  // Also catches an unload that was not requested here, so that the name never outlives its scene
  // except during ReloadTrack.
  if (sceneName == loadedTrack && !reloading) loadedTrack.clear();
}

void LevelLoader::ReloadTrack() {
  if (loadedTrack.empty() || !GameController::IsSceneLoaded(loadedTrack)) return;
  // Without the flag OnSceneUnloaded would clear loadedTrack, and the Load below would have lost
  // its name. The current race is kept, so OnSceneLoaded makes the same mode again.
  reloading = true;
  Scenes::UnloadNow(loadedTrack);
  reloading = false;
  Scenes::Load(loadedTrack);
}

void LevelLoader::OnActiveSceneChanged(engine::Scene& scene) {
  // Any other scene becoming active hides the menu's objects. The menu becoming active only
  // refreshes the list; GotoMainMenu is what shows the objects again.
  if (scene.Name() != menuScene) return SetMenuActive(false);
  menuObjectList = FindComponent<SceneObjectList>();
  menuLoaded = true;
}

void LevelLoader::SetMenuActive(bool active) {
  if (menuObjectList) menuObjectList->SetObjectsActive(active);
}

void LevelLoader::GotoMainMenu() {
  RaceInfo::currentRace->reset();
  currentScene.clear();
  if (!loadedTrack.empty() && GameController::IsSceneLoaded(loadedTrack)) {
    // The exchange empties loadedTrack before the unload runs, so OnSceneUnloaded finds no match
    // and has nothing left to do.
    Scenes::UnloadNow(std::exchange(loadedTrack, {}));
  }
  // A race started from the online menu goes back to the menu, which waited under it.
  if (const Ref<engine::Scene> menu = Scenes::Find(menuScene); !menuScene.empty() && menu) {
    Scenes::SetActive(*menu);
    SetMenuActive(true);
    return;
  }
  GameController::instance->LoadLastCity();
}

void LevelLoader::NextTrack() {
  ++trackIndex;
  manualTrack = true;
}

void LevelLoader::PreviousTrack() {
  // The online menu takes the index round the races of the current event.
  if (--trackIndex < 0) {
    // With 4 races, stepping back from 0 gives -1 and then index 3.
    trackIndex = static_cast<int>(RaceEventManager::currentEvent().definition->races.size()) - 1;
  }
  manualTrack = true;
}

}  // namespace game
