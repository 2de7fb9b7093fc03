#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// A set of object trees that are loaded and unloaded together.
class Scene final : public Entity {
 public:
  explicit Scene(std::string name) : name(std::move(name)) {}

  const std::string& Name() const { return name; }
  /// False for the scene that holds the templates, where no hook ever runs.
  bool IsRunning() const { return isRunning; }
  std::vector<Ref<SceneObject>> Roots() const;

  /// `SceneObject::VisitUntil` over all its trees.
  template <class Visit>
  bool VisitUntil(Inactive inactive, Visit&& visit) const {
    for (const std::unique_ptr<SceneObject>& root : roots) {
      const bool skipped = !root->IsActive() && inactive == Inactive::Skip;
      if (!skipped && root->VisitUntil(inactive, visit)) return true;
    }
    return false;
  }

 private:
  friend class SceneObject;
  friend class Scenes;

  std::string name;
  bool isRunning = false;
  SceneObject::List roots;
};

}  // namespace engine
