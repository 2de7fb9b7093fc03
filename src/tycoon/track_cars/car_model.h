#pragma once

#include "framework/engine_names.h"

namespace game {

/// Copies a car's looks onto the origin of `parent`, turned about. The stock models face +Z, so
/// the car templates turn `parent` about as well.
inline Ref<SceneObject> AttachCarModel(Template<SceneObject> looks, Ref<SceneObject> parent) {
  const Ref<SceneObject> model = Instantiate(looks, parent);
  model->SetLocalPosition(Vec3(0));
  model->SetLocalEuler({0, 180, 0});
  model->SetLocalScale(Vec3(1));
  return model;
}

}  // namespace game
