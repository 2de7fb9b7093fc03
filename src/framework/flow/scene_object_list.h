#pragma once

#include "framework/engine_names.h"

namespace game {

/// Objects that are shown and hidden together.
class SceneObjectList : public Component {
 public:
  static void Describe(Schema<SceneObjectList>& schema);

  void SetObjectsActive(bool active);

 private:
  std::vector<Ref<SceneObject>> objects;
};

}  // namespace game
