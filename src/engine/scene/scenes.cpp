/*
 * Owns the loaded scenes and works through the queue of loads and unloads, at most one step of the
 * front operation per frame. The persistent scene is created first and cannot be unloaded, so the
 * front of `loaded` and a fallback for the active scene exist throughout. Loading wakes the
 * objects of a built scene; unloading destroys its objects before the scene itself leaves the
 * list.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// The frames before the work let a loading screen appear and move.
constexpr int kFramesPerLoad = 3;

}  // namespace

Wait SceneOperation::operator co_await() const {
  // The condition holds its own share of the state, so the operation object may go before the wait
  // ends.
  return Until([state = state] { return state->isDone; });
}

Scenes::Scenes() {
  active = *loaded.emplace_back(std::make_unique<Scene>("Persistent"));
  active->isRunning = true;
}

Scenes& Scenes::Instance() { return Service<Scenes>(); }

std::vector<std::string> Scenes::Names() { return Service<Content>().SceneNames(); }

int Scenes::IndexOf(std::string_view name) {
  const std::vector<std::string> names = Names();
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

SceneOperation Scenes::Load(std::string_view name) { return Instance().Enqueue(name, true); }

SceneOperation Scenes::Unload(std::string_view name) { return Instance().Enqueue(name, false); }

SceneOperation Scenes::Enqueue(std::string_view name, bool isLoad) {
  const SceneOperation& operation = operations.emplace_back();
  *operation.state = {std::string(name), isLoad};
  // The caller gets a copy that shares its state with the queued one, and so sees the progress.
  return operation;
}

void Scenes::AdvanceOperations() {
  if (operations.empty()) return;
  const std::shared_ptr<SceneOperation::State> state = operations.front().state;
  // With three frames per load, progress reads 1/3, then 2/3, and the third call does the work. An
  // unload is done the first time it reaches the front.
  if (state->isLoad && ++state->framesSpent < kFramesPerLoad) {
    state->progress = static_cast<float>(state->framesSpent) / kFramesPerLoad;
    return;
  }
  // Leaves the queue before any hook runs; the local pointer keeps the state alive for the lines
  // below.
  operations.pop_front();
  if (state->isLoad) {
    LoadNow(state->sceneName);
  } else {
    UnloadNow(state->sceneName);
  }
  state->progress = 1;
  state->isDone = true;
}

Ref<Scene> Scenes::LoadNow(std::string_view name) {
  std::unique_ptr<Scene> built = Service<Content>().BuildScene(name);
  if (!built) return {};
  Scenes& scenes = Instance();
  const Ref<Scene> scene = *scenes.loaded.emplace_back(std::move(built));
  // A hook may itself load a scene at once, so the outer load is remembered and restored. Until
  // then, new objects without a parent go into this scene, those made by the first starts
  // included.
  const Ref<Scene> outerLoad = std::exchange(scenes.awakening, scene);

  // Must precede the refresh, because roots take their activity from this flag.
  scene->isRunning = true;
  SceneObject::RefreshActivity(scene->Roots());
  if (scenes.active == &Persistent()) SetActive(*scene);
  OnLoaded.Raise(*scene);
  World::Current().hooks.RunStarts();

  scenes.awakening = outerLoad;
  return scene;
}

void Scenes::UnloadNow(std::string_view name) {
  const Ref<Scene> scene = Find(name);
  if (!scene || scene == &Persistent()) {
    log::Warning("Scene {} cannot be unloaded: it is not loaded", name);
    return;
  }
  DestroyObjects({&scene, 1});

  Scenes& scenes = Instance();
  const auto place = std::ranges::find(scenes.loaded, scene.Get(), &std::unique_ptr<Scene>::get);
  World::Current().remains.push_back(std::move(*place));
  scenes.loaded.erase(place);
  // The newest scene left takes over; at the least that is the persistent one.
  if (scenes.active == scene) SetActive(*scenes.loaded.back());

  // The reference is taken before the scene retires. Its memory waits in `remains`, so the name
  // can still be read for the event.
  Scene& unloaded = *scene;
  unloaded.Retire();
  OnUnloaded.Raise(unloaded.Name());
}

void Scenes::DestroyAllObjects() { DestroyObjects(Loaded()); }

void Scenes::DestroyObjects(std::span<const Ref<Scene>> scenes) {
  // Objects that hooks add to these scenes now stay inactive, while their roots are still gathered
  // by the next round.
  for (const Ref<Scene>& scene : scenes) scene->isRunning = false;
  // What the hooks create or rescue within these scenes goes in a further round.
  while (true) {
    std::vector<Ref<SceneObject>> roots;
    for (const Ref<Scene>& scene : scenes) std::ranges::copy(scene->Roots(), back_inserter(roots));
    if (roots.empty()) return;
    SceneObject::DestroyTrees(roots);
  }
}

Ref<Scene> Scenes::Find(std::string_view name) {
  for (const std::unique_ptr<Scene>& scene : Instance().loaded) {
    if (scene->Name() == name) return *scene;
  }
  return {};
}

std::vector<Ref<Scene>> Scenes::Loaded() {
  std::vector<Ref<Scene>> copy;
  for (const std::unique_ptr<Scene>& scene : Instance().loaded) copy.emplace_back(*scene);
  return copy;
}

Scene& Scenes::Persistent() { return *Instance().loaded.front(); }

Scene& Scenes::Active() { return *Instance().active; }

void Scenes::SetActive(Scene& scene) {
  if (std::exchange(Instance().active, scene) != &scene) OnActiveChanged.Raise(scene);
}

Scene& Scenes::ForNewObjects() { return Instance().awakening ? *Instance().awakening : Active(); }

bool Scenes::VisitUntil(Inactive inactive, const std::function<bool(SceneObject&)>& visit) {
  return std::ranges::any_of(Instance().loaded,
                             [&](const auto& scene) { return scene->VisitUntil(inactive, visit); });
}

}  // namespace engine
