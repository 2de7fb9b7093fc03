#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/hook_lists.h"
#include "engine/scene/phase.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/time.h"

namespace engine {

class ContentFiles;
class TypeRegistry;

/// One run of the game: its scenes, its content and its services. There is one at a time, and when
/// it ends nothing of it is left, so the next starts as a new process would.
class World {
 public:
  World(TypeRegistry types, ContentFiles files);
  /// Runs every `OnDisable`, then every `OnDestroy`, then frees the assets, then the services.
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();

  /// Runs one frame that lasts `seconds`.
  void RunFrame(double seconds = Time::kFrame);

  /// These tell every component of an active object. The first two do so only on a change.
  void SetPaused(bool value);
  void SetFocused(bool value);
  void AnnounceQuit();

  bool IsPaused() const { return paused; }

  /// Asks the program to end after this frame.
  void RequestQuit(int status = 0) { quitStatus = quitStatus.value_or(status); }
  /// The exit status, once a quit has been requested.
  std::optional<int> QuitStatus() const { return quitStatus; }

 private:
  friend class Component;
  friend class SceneObject;
  friend class Scenes;

  struct ExpiringObject {
    Ref<SceneObject> object;
    double time;
  };

  static void AdvanceTime(double seconds);
  void RunPhysicsSteps();
  void DestroyDoomed();
  void FreeRemains();

  HookLists hooks;
  RoutineScheduler routines;
  std::uint64_t nextComponentSerial = 0;

  std::vector<ExpiringObject> expiringObjects;
  std::vector<Ref<SceneObject>> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;
  /// Destroyed, but perhaps still on the call stack.
  std::vector<std::unique_ptr<Entity>> remains;

  bool paused = false;
  bool focused = true;
  std::optional<int> quitStatus;
};

}  // namespace engine
