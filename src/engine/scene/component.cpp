/*
 * Brings a component's hooks into line with its flags and the activity of its object. Each flag is
 * set before its hook is called, so a hook that leads back into these methods finds the new state
 * and is not run twice. Routines and delayed calls go to the world under separate epochs, so
 * either kind can be stopped alone.
 */
#include "engine/scene/component.h"

#include "engine/content/schema.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// With a delay of 2 and an interval of 3 from time 10, calls are due at 12, 15 and 18. If it is
// already 20 after the second call, the third is due at 20: late turns are not made up in a burst.
Routine DelayedCall(double delay, std::optional<double> interval, std::function<void()> call) {
  // Each turn is timed from when the last was due, so that a repeated call does not drift.
  for (double due = Time::Now() + delay;; due = std::max(due + *interval, Time::Now())) {
    co_await Seconds(due - Time::Now());
    call();
    if (!interval) co_return;
  }
}

}  // namespace

void Component::Describe(Schema<Component>& schema) {
  schema.Field("enabled", &Component::enabled);
  schema.Action("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool value) {
  enabled = value;
  EnableOrDisable();
}

void Component::DestroyComponent() { World::Current().doomedComponents.emplace_back(this); }

void Component::DestroyComponentNow() {
  // A call from within `OnDestroy` returns here and leaves the removal to the outer call.
  if (destroyed) return;
  RunDestroyHook();
  object->Remove(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object->IsActiveInHierarchy() || destroyed) {
    log::Warning("{} cannot start a routine while its object is inactive", DebugName());
    return {};
  }
  return World::Current().routines.Start(std::move(routine), *this, routineEpoch);
}

RoutineHandle Component::StartDelayedCall(double delay, std::optional<double> interval,
                                          std::function<void()> call) {
  if (!GetEntityId().IsAlive()) return {};
  return World::Current().routines.Start(DelayedCall(delay, interval, std::move(call)), *this,
                                         delayedCallEpoch);
}

std::string Component::DebugName() const {
  return fmt::format("{} on {}", GetTypeInfo().name, object->DebugName());
}

void Component::CreateIfActive() {
  if (created || destroyed || !object->IsActiveInHierarchy()) return;
  created = true;
  Guarded(this, "OnCreate", [&] { OnCreate(); });
}

void Component::EnableOrDisable() {
  // Creation comes first, so that `OnCreate` precedes `OnEnable` and also reaches a disabled
  // component.
  CreateIfActive();
  const bool shouldBeLive = enabled && !destroyed && object->IsActiveInHierarchy();
  if (live == shouldBeLive) return;
  live = shouldBeLive;
  if (live) {
    // `HookLists::Start` clears the flag if the component is no longer live at its turn, so a
    // later enabling asks again.
    if (!std::exchange(startRequested, true)) World::Current().hooks.RequestStart(*this);
    Guarded(this, "OnEnable", [&] { OnEnable(); });
  } else {
    // Cleared before the hook, so events raised during `OnDisable` no longer reach these handlers.
    subscriptionsWhileEnabled.clear();
    Guarded(this, "OnDisable", [&] { OnDisable(); });
  }
}

void Component::RunDestroyHook() {
  if (std::exchange(destroyed, true)) return;
  // With `destroyed` set this can only switch off, so a live component gets `OnDisable` before
  // `OnDestroy`.
  EnableOrDisable();
  if (created) Guarded(this, "OnDestroy", [&] { OnDestroy(); });
}

}  // namespace engine
