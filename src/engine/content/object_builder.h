#pragma once

#include <vector>

#include "engine/content/object_plan.h"
#include "engine/scene/scene.h"

namespace engine {

/// Turns a plan into objects on which no hook has run. It takes two steps, so that the fields can
/// refer to anything in the tree, and templates to one another.
class ObjectBuilder {
 public:
  /// Creates the objects and their components at the top of `scene`.
  ObjectBuilder(const ObjectPlan& plan, Scene& scene);

  SceneObject& Root() const { return *root; }
  void ReadFields() const;
  /// Leaves the root's children at the top of the scene in its place.
  void DissolveRoot();

 private:
  SceneObject& Create(const ObjectPlan& plan, SceneObject* parent, Scene& scene);
  static void ReadSetting(SceneObject& object, const AuthoredField& setting);

  std::vector<std::pair<Component*, const ComponentPlan*>> components;
  SceneObject* root;
};

}  // namespace engine
