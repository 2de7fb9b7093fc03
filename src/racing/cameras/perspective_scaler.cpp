/*
 * Uses the view's width at its object's depth, divided by the width at the root's depth, as a
 * uniform local scale. Under perspective an object twice as far away as its root gets a scale of
 * 2.
 */
#include "racing/cameras/perspective_scaler.h"

#include "engine/content/schema.h"
#include "engine/render/camera.h"

namespace game {

void PerspectiveScaler::Describe(Schema<PerspectiveScaler>& schema) {
  schema.Field("targetCamera", &PerspectiveScaler::targetCamera);
}

void PerspectiveScaler::UpdateScale() {
  if (!targetCamera) return;
  const engine::View view = targetCamera->GetView();
  const float eyeZ = targetCamera->Object().Position().z;
  const auto widthAt = [&](const SceneObject& object) {
    return view.HalfSizeAt(object.Position().z - eyeZ).x * 2;
  };
  Object().SetLocalScale(Vec3(widthAt(Object()) / widthAt(Object().Root())));
}

}  // namespace game
