#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {
namespace detail {

struct Placement {
  Ref<SceneObject> parent;
  std::optional<Vec3> position;
  std::optional<Quat> rotation;
};

/// Returns the counterpart of `wanted`, which is `original` or one of its components.
Ref<Entity> InstantiateTree(SceneObject& original, const Entity& wanted,
                            const Placement& placement);

template <class T>
Ref<T> InstantiateAs(const Ref<T>& original, const Placement& placement) {
  if constexpr (std::is_same_v<T, SceneObject>) {
    return InstantiateTree(*original, *original, placement).template As<T>();
  } else {
    return InstantiateTree(original->Object(), *original, placement).template As<T>();
  }
}

}  // namespace detail

/// Copies a template or a live object with all below it and all their described fields; references
/// within the tree point at the copies. Given a component, it copies that component's object and
/// returns the component's copy. `OnCreate` and `OnEnable` have run when it returns, `OnStart` has
/// not. The copy keeps the original's local pose; without a parent it joins the active scene.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, Ref<SceneObject> parent = {}) {
  return detail::InstantiateAs(original, {parent});
}

/// Places the copy in world space before any hook runs.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, Vec3 position, Quat rotation,
                   Ref<SceneObject> parent = {}) {
  return detail::InstantiateAs(original, {parent, position, rotation});
}

}  // namespace engine
