/*
 * Turns objects and their components on and off and takes them apart at the end of their life. A
 * change of activity is first collected down the tree and then told to the components in the order
 * of their types. Destroy and DestroyAfter merely queue an object in the world, which later calls
 * DestroyNow. DestroyTrees disables, runs destroy hooks, unlinks and retires, in that order.
 * Memory goes to the world's `remains`, so code still running inside a destroyed object does not
 * lose it.
 */
#include <algorithm>

#include "engine/content/type_info.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {

Component& SceneObject::Attach(const TypeInfo& type) {
  Component& component = static_cast<Component&>(*components.emplace_back(type.Create()));
  component.object = this;
  component.serial = World::Current().nextComponentSerial++;
  return component;
}

void SceneObject::Awaken(Component& component) { component.EnableOrDisable(); }

// The component must belong to this object, since the search result is used unchecked.
void SceneObject::Remove(Component& component) {
  const auto place = std::ranges::find(components, &component, &std::unique_ptr<Entity>::get);
  component.Retire();
  World::Current().remains.push_back(std::move(*place));
  components.erase(place);
}

void SceneObject::SetActive(bool value) {
  if (std::exchange(active, value) != value) RefreshActivity();
}

void SceneObject::RefreshActivity() { RefreshActivity({{this}}); }

void SceneObject::RefreshActivity(std::span<const Ref<SceneObject>> trees) {
  std::vector<Ref<Component>> changed;
  for (const Ref<SceneObject>& tree : trees) {
    if (tree) tree->CollectActivityChanges(changed);
  }
  const auto order = [](const Ref<Component>& component) { return component->GetTypeInfo().order; };
  if (!std::ranges::is_sorted(changed, {}, order)) std::ranges::stable_sort(changed, {}, order);

  // All creation comes before any enabling, so an enable hook can rely on its neighbours having
  // been created. Hooks may destroy later entries, hence the null checks.
  for (const Ref<Component>& component : changed) {
    if (component) component->CreateIfActive();
  }
  for (const Ref<Component>& component : changed) {
    if (component) component->EnableOrDisable();
  }
}

void SceneObject::CollectActivityChanges(std::vector<Ref<Component>>& changed) {
  // A root follows its scene, so objects of a scene that is not yet running stay inactive.
  const bool isActive = active && !dying && (parent ? parent->activeInHierarchy : scene->isRunning);
  // Children derive their state from this one, so an unchanged result ends the walk. Switching on
  // a child of an inactive parent changes nothing here.
  if (std::exchange(activeInHierarchy, isActive) == isActive) return;
  for (int i = 0; i < ComponentCount(); ++i) {
    if (!isActive) ComponentAt(i).StopAllRoutines();
    changed.emplace_back(ComponentAt(i));
  }
  for (const std::unique_ptr<SceneObject>& child : children) child->CollectActivityChanges(changed);
}

void SceneObject::Destroy() {
  if (!std::exchange(doomed, true)) World::Current().doomedObjects.emplace_back(this);
}

void SceneObject::DestroyAfter(double seconds) {
  World::Current().expiringObjects.push_back({this, Time::Now() + seconds});
}

void SceneObject::DestroyChildren() {
  for (const std::unique_ptr<SceneObject>& child : children) child->Destroy();
}

void SceneObject::DestroyNow() {
  if (!dying) DestroyTrees({{this}});
}

void SceneObject::DestroyTrees(std::span<const Ref<SceneObject>> trees) {
  for (const Ref<SceneObject>& tree : trees) tree->doomed = tree->dying = true;
  RefreshActivity(trees);

  // A hook may move objects into a tree that has been through its hooks already.
  for (bool anyRan = true; std::exchange(anyRan, false);) {
    for (const Ref<SceneObject>& tree : trees) anyRan |= tree && tree->RunDestroyHooks();
  }

  for (const Ref<SceneObject>& tree : trees) {
    SceneObject* object = tree.Get();
    if (!object) continue;
    World::Current().remains.push_back(object->Unlink());
    object->RetireTree();
    if (object->parent) object->parent->TellComponents(ObjectChange::Children);
  }
}

bool SceneObject::RunDestroyHooks() {
  bool anyRan = false;
  for (const Ref<Component>& component : GetComponentsInChildren<Component>(Inactive::Include)) {
    // The list is a snapshot, and an earlier hook may have moved this object out of the tree; such
    // an object is spared.
    const bool wasRescued = component && !component->Object().IsBelow(*this);
    if (!component || component->destroyed || wasRescued) continue;
    component->RunDestroyHook();
    anyRan = true;
  }
  return anyRan;
}

void SceneObject::RetireTree() {
  VisitUntil(Inactive::Include, [](SceneObject& object) {
    object.doomed = object.dying = true;
    object.Retire();
    for (const std::unique_ptr<Entity>& component : object.components) component->Retire();
    return false;
  });
}

}  // namespace engine
