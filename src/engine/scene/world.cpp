/*
 * Runs the game frame by frame and owns what is waiting to be destroyed. RunFrame fixes the order:
 * time, input, scene operations and starts, then physics, updates, drawing and finally
 * destruction. Objects doomed during a frame thus still take part in its drawing, and their memory
 * is released once their hooks have returned.
 */
#include "engine/scene/world.h"

#include <array>

#include "engine/content/content.h"
#include "engine/scene/component.h"
#include "engine/scene/find.h"

namespace engine {
namespace {

/// The share of the newest frame in the smoothed frame time.
constexpr float kSmoothing = 0.2f;

World* current = nullptr;

void RunPhase(Phase phase) { OnPhase(phase).Raise(); }

template <class Call>
void TellAllComponents(const char* hookName, Call call) {
  // Works on a snapshot of references, since a hook may destroy components that are still to be
  // told.
  std::vector<Ref<Component>> components = FindComponents<Component>();
  std::ranges::stable_sort(components, {}, [](auto& one) { return one->GetTypeInfo().order; });
  for (const Ref<Component>& component : components) {
    if (component) Guarded(component.Get(), hookName, [&] { call(*component); });
  }
}

}  // namespace

Event<>& OnPhase(Phase phase) {
  static std::array<Event<>, static_cast<size_t>(Phase::EndOfFrame) + 1> events;
  return events[static_cast<size_t>(phase)];
}

World::World(TypeRegistry types, ContentFiles files) {
  if (current) throw std::logic_error("there is a world already");
  current = this;
  Time::state = {};
  Provide<Content>(std::make_unique<Content>(std::move(types), std::move(files)));
  Service<Scenes>();
}

World::~World() {
  // Destroy hooks still need the content, the services and World::Current(), so these go
  // afterwards, in that order.
  Service<Scenes>().DestroyAllObjects();
  FreeRemains();
  Service<Content>().UnloadAll();
  detail::EndRun();
  current = nullptr;
}

World& World::Current() {
  if (!current) throw std::logic_error("there is no world");
  return *current;
}

void World::RunFrame(double seconds) {
  AdvanceTime(seconds);
  RunPhase(Phase::Input);
  Service<Scenes>().AdvanceOperations();
  hooks.RunStarts();

  RunPhysicsSteps();
  RunPhase(Phase::AfterPhysics);
  RunPhase(Phase::Interface);

  hooks.RunUpdates();
  routines.ResumeDue(RoutineScheduler::Moment::Update);
  RunPhase(Phase::Tweens);
  RunPhase(Phase::Agents);
  RunPhase(Phase::Animators);
  hooks.RunLateUpdates();
  RunPhase(Phase::AfterLateUpdate);

  RunPhase(Phase::Layout);
  RunPhase(Phase::Draw);

  routines.ResumeDue(RoutineScheduler::Moment::EndOfFrame);
  DestroyDoomed();
  FreeRemains();
  RunPhase(Phase::EndOfFrame);
}

void World::AdvanceTime(double seconds) {
  Time::State& time = Time::state;
  // A frame of 0.25 s at scale 0.5 gives an unscaled delta of 0.1 and a delta of 0.05; `now` grows
  // by 0.05 but `realNow` by the full 0.25.
  const double bounded = std::min(seconds, Time::kLongestFrame);
  time.unscaledDelta = static_cast<float>(bounded);
  time.delta = static_cast<float>(bounded * time.scale);
  // The first frame has nothing to blend with and counts in full.
  time.smoothDelta = Lerp(time.smoothDelta, time.delta, time.frame == 0 ? 1 : kSmoothing);
  time.now += bounded * time.scale;
  time.realNow += seconds;
  ++time.frame;
}

void World::RunPhysicsSteps() {
  Time::State& time = Time::state;
  // Catches up in fixed steps and carries the rest over. At sixty frames a second and scale 1, the
  // first frame runs no step, and the second, at about 0.033, runs one. The clock of the steps
  // ends less than one step behind.
  while (time.physicsNow + Time::kPhysicsStep <= time.now) {
    time.physicsNow += Time::kPhysicsStep;
    time.inPhysicsStep = true;
    RunPhase(Phase::BeforePhysicsStep);
    hooks.RunPhysicsSteps();
    RunPhase(Phase::PhysicsStep);
    routines.ResumeDue(RoutineScheduler::Moment::PhysicsStep);
    time.inPhysicsStep = false;
  }
}

void World::DestroyDoomed() {
  // Drops entries whose object is gone or already doomed by other means, besides those that expire
  // now.
  std::erase_if(expiringObjects, [](const ExpiringObject& entry) {
    if (entry.object && entry.time <= Time::Now()) entry.object->Destroy();
    return !entry.object || entry.object->IsDoomed();
  });
  // Hooks may doom more while a batch is handled. Each list is swapped out before it is walked, so
  // additions land in a fresh one and get another round within this frame.
  while (!doomedComponents.empty() || !doomedObjects.empty()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
      if (component) component->DestroyComponentNow();
    }
    for (const Ref<SceneObject>& object : std::exchange(doomedObjects, {})) {
      if (object) object->DestroyNow();
    }
  }
}

// Destructors may add further remains, so batches are detached and cleared until none is left.
// Call it where no destroyed object can still be running.
void World::FreeRemains() {
  routines.Sweep();
  while (!remains.empty()) std::exchange(remains, {}).clear();
}

void World::SetPaused(bool value) {
  if (std::exchange(paused, value) == value) return;
  TellAllComponents("OnApplicationPause", [&](Component& one) { one.OnApplicationPause(value); });
}

void World::SetFocused(bool value) {
  if (std::exchange(focused, value) == value) return;
  TellAllComponents("OnApplicationFocus", [&](Component& one) { one.OnApplicationFocus(value); });
}

void World::AnnounceQuit() {
  TellAllComponents("OnApplicationQuit", [](Component& one) { one.OnApplicationQuit(); });
}

}  // namespace engine
