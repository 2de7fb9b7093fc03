#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"

namespace engine {

/// A load or an unload under way. A routine can await it.
class SceneOperation {
 public:
  bool IsDone() const { return state->isDone; }
  float Progress() const { return state->progress; }
  Wait operator co_await() const;

 private:
  friend class Scenes;

  struct State {
    std::string sceneName;
    bool isLoad = false;
    int framesSpent = 0;
    float progress = 0;
    bool isDone = false;
  };

  std::shared_ptr<State> state = std::make_shared<State>();
};

/// The scenes of the game, and which of them are loaded. Loading always adds to what is there.
class Scenes {
 public:
  /// Every scene: first those that project.json lists, in its order, then the rest by name.
  static std::vector<std::string> Names();
  /// The place in `Names`, or -1.
  static int IndexOf(std::string_view name);

  /// Operations run one after another, each over a fixed number of frames. A load creates and
  /// enables the objects, raises `OnLoaded`, starts them, and only then is done. An unknown or
  /// faulty scene is an engine error, and its load is done with nothing loaded.
  static SceneOperation Load(std::string_view name);
  static SceneOperation Unload(std::string_view name);
  /// The same within this call, for the first scene and for tests.
  static Ref<Scene> LoadNow(std::string_view name);
  static void UnloadNow(std::string_view name);

  /// The loaded scene of that name, or null.
  static Ref<Scene> Find(std::string_view name);
  /// Oldest first, beginning with the persistent one.
  static std::vector<Ref<Scene>> Loaded();
  static Scene& Persistent();

  /// While no other is, the next scene loaded becomes the active one.
  static Scene& Active();
  static void SetActive(Scene& scene);
  /// Where objects without a parent go: the active scene, or the one whose load is running hooks.
  static Scene& ForNewObjects();

  /// Visits the objects of all loaded scenes, oldest scene first, until `visit` returns true.
  static bool VisitUntil(Inactive inactive, const std::function<bool(SceneObject&)>& visit);

  static inline Event<Scene&> OnLoaded;
  static inline Event<const std::string&> OnUnloaded;
  static inline Event<Scene&> OnActiveChanged;

  Scenes();

 private:
  friend class World;

  static Scenes& Instance();
  SceneOperation Enqueue(std::string_view name, bool isLoad);
  void AdvanceOperations();
  void DestroyAllObjects();
  static void DestroyObjects(std::span<const Ref<Scene>> scenes);

  std::vector<std::unique_ptr<Scene>> loaded;
  Ref<Scene> active;
  Ref<Scene> awakening;
  std::deque<SceneOperation> operations;
};

}  // namespace engine
