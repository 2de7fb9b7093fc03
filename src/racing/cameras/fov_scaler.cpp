/*
 * Captures the lens and the screen size at start, then works out the field of view or the
 * orthographic size anew each frame from those captured values, so the change never compounds. The
 * lens written is the one that was read at start.
 */
#include "racing/cameras/fov_scaler.h"

#include <algorithm>

#include "engine/camera/virtual_camera.h"
#include "engine/content/schema.h"
#include "engine/render/camera.h"

namespace game {
namespace {

engine::Lens& LensOf(Camera& camera, const Ref<engine::VirtualCamera>& virtualCamera) {
  if (virtualCamera) return *virtualCamera;
  return camera;
}

}  // namespace

void FOVScaler::Describe(Schema<FOVScaler>& schema) {
  schema.Field("scalingFactor", &FOVScaler::scalingFactor);
}

void FOVScaler::OnStart() {
  log::Info("FOV SCALER START");
  attachedCamera = GetComponent<Camera>();
  virtualCamera = GetComponent<engine::VirtualCamera>();
  const engine::Lens& lens = LensOf(*attachedCamera, virtualCamera);
  originalFov = lens.fieldOfView;
  originalOrthographicSize = lens.orthographicSize;
  const Vec2 screen = attachedCamera->ScreenSize();
  referenceResolution = {std::max(screen.x, screen.y), std::min(screen.x, screen.y)};
}

void FOVScaler::OnUpdate() {
  const Vec2 screen = attachedCamera->ScreenSize();
  // Starting at 1920x1080 gives a ratio of 1; a window of 1440x1080 gives 1.78 * 0.75 = 1.33. A 60
  // degree view then aims for 80, and a scalingFactor of 0.5 settles on 70.
  const float ratio = referenceResolution.x / referenceResolution.y * (screen.y / screen.x);
  engine::Lens& lens = LensOf(*attachedCamera, virtualCamera);
  if (attachedCamera->orthographic) {
    lens.orthographicSize =
        Lerp(originalOrthographicSize, originalOrthographicSize * ratio, scalingFactor);
  } else {
    lens.fieldOfView = Lerp(originalFov, originalFov * ratio, scalingFactor);
  }
}

}  // namespace game
