#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scenes.h"

/// Searches of all loaded scenes, depth first. Each walks every object: look once, keep the `Ref`.
namespace engine {

/// By name, or by a path such as "Track/Road" whose first name may lie at any depth.
Ref<SceneObject> FindObject(std::string_view path, Inactive inactive = Inactive::Skip);
Ref<SceneObject> FindObjectWithTag(std::string_view tag, Inactive inactive = Inactive::Skip);
std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag,
                                                 Inactive inactive = Inactive::Skip);

template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
  Ref<T> found;
  Scenes::VisitUntil(inactive,
                     [&](SceneObject& object) { return bool(found = object.GetComponent<T>()); });
  return found;
}

template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
  std::vector<Ref<T>> found;
  Scenes::VisitUntil(inactive, [&](SceneObject& object) {
    object.AppendComponents(found);
    return false;
  });
  return found;
}

}  // namespace engine
