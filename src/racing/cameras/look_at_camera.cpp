/*
 * Copies the orientation of the main camera found at start, so its object stays parallel to the
 * view rather than pointing at the camera.
 */
#include "racing/cameras/look_at_camera.h"

#include "engine/render/camera.h"

namespace game {

void LookAtCamera::OnStart() { camera = Camera::Main(); }

void LookAtCamera::OnLateUpdate() {
  if (!camera) return;
  const SceneObject& eye = camera->Object();
  Object().SetRotation(LookRotation(eye.Forward(), eye.Up()));
}

}  // namespace game
