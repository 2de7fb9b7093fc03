/*
 * Copies the roots into weak handles, so a caller may change the scene while looping.
 */
#include "engine/scene/scene.h"

namespace engine {

std::vector<Ref<SceneObject>> Scene::Roots() const {
  std::vector<Ref<SceneObject>> copy;
  for (const std::unique_ptr<SceneObject>& root : roots) copy.emplace_back(*root);
  return copy;
}

}  // namespace engine
