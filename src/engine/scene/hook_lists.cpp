/*
 * Calls the start and per-frame hooks of components in a fixed order. `RequestStart` queues a
 * component, and `Start` enters it in the list of each per-frame hook its type has before calling
 * `OnStart`. Each per-frame pass empties the queue first.
 */
#include "engine/scene/hook_lists.h"

#include <algorithm>

#include "engine/content/type_info.h"
#include "engine/scene/component.h"

namespace engine {

bool HookLists::RunsBefore(const Ref<Component>& a, const Ref<Component>& b) {
  // The type's order decides and the serial breaks ties: (0, 9) goes before (1, 2). Neither
  // reference may be null.
  return std::pair(a->GetTypeInfo().order, a->serial) <
         std::pair(b->GetTypeInfo().order, b->serial);
}

void HookLists::List::Add(Component& component) {
  // A last entry that is destroyed cannot be compared, so the list is then taken as unsorted.
  if (!components.empty() && (!components.back() || RunsBefore(component, components.back()))) {
    isSorted = false;
  }
  components.emplace_back(component);
}

void HookLists::List::Tidy() {
  // Null entries must go before the sort, because `RunsBefore` reads through both references.
  if (hasDestroyed || !isSorted) std::erase(components, nullptr);
  if (!isSorted) std::ranges::sort(components, RunsBefore);
  isSorted = true;
  hasDestroyed = false;
}

void HookLists::RequestStart(Component& component) {
  const TypeInfo::Hooks& hooks = component.GetTypeInfo().hooks;
  if (hooks.start || hooks.physicsStep || hooks.update || hooks.lateUpdate) starts.Add(component);
}

void HookLists::RunStarts() {
  while (!starts.components.empty()) {
    starts.Tidy();
    // The batch is moved out, so an `OnStart` can queue more components without changing the
    // vector being walked; the outer loop takes them next.
    for (const Ref<Component>& component : std::exchange(starts.components, {})) {
      if (component) Start(*component);
    }
  }
}

void HookLists::Start(Component& component) {
  if (!component.live) {
    component.startRequested = false;
    return;
  }
  const TypeInfo::Hooks& hooks = component.GetTypeInfo().hooks;
  if (hooks.physicsStep) physicsSteps.Add(component);
  if (hooks.update) updates.Add(component);
  if (hooks.lateUpdate) lateUpdates.Add(component);
  Guarded(&component, "OnStart", [&] { component.OnStart(); });
}

void HookLists::RunPhysicsSteps() { Run(physicsSteps, &Component::OnPhysicsStep, "OnPhysicsStep"); }
void HookLists::RunUpdates() { Run(updates, &Component::OnUpdate, "OnUpdate"); }
void HookLists::RunLateUpdates() { Run(lateUpdates, &Component::OnLateUpdate, "OnLateUpdate"); }

void HookLists::Run(List& list, void (Component::*hook)(), const char* hookName) {
  RunStarts();
  list.Tidy();
  // The index stays valid if a hook makes the list grow, and the fixed count leaves newcomers to
  // the next pass.
  for (size_t i = 0, count = list.components.size(); i < count; ++i) {
    Component* component = list.components[i].Get();
    if (!component) {
      list.hasDestroyed = true;
    } else if (component->live) {
      Guarded(component, hookName, [&] { (component->*hook)(); });
    }
  }
}

}  // namespace engine
