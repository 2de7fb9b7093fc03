/*
 * Uses one camera for two jobs in turn. `OnStart` saves the camera's own settings, measures the
 * track and has `TakeStaticPicture` aim it at the whole level for a single draw. `OnDrawn` then
 * gives the saved settings back and clears `renderStaticTexture`, and from there on `OnLateUpdate`
 * moves the camera with the local player's car.
 */
#include "racing/minimap/minimap_camera_controller.h"

#include <algorithm>

#include "engine/content/schema.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"
#include "platform/device_info.h"

namespace game {

void MinimapCameraController::Describe(Schema<MinimapCameraController>& schema) {
  schema.Required("staticRenderTexture", &MinimapCameraController::staticRenderTexture);
  schema.Required("dynamicRenderTexture", &MinimapCameraController::dynamicRenderTexture);
  schema.Field("staysOverPicture", &MinimapCameraController::staysOverPicture);
  schema.Readout("renderStaticTexture", [](const MinimapCameraController& minimap) {
    return minimap.renderStaticTexture;
  });
}

void MinimapCameraController::OnStart() {
  // The icons measure the map by this camera, also where nothing is drawn.
  attachedCamera = GetComponent<Camera>();
  // Saved first, because `TakeStaticPicture` overwrites both on the camera and `OnDrawn` needs
  // them back.
  dynamicCullingMask = attachedCamera->layers;
  dynamicOrthoSize = attachedCamera->orthographicSize;
  // A match server draws nothing, and measuring the track's models would build them all.
  if (platform::DeviceInfo::Get().isBatchMode) return;
  worldBounds = {};
  // The bounds always take in the world's origin, even if the track lies off to one side of it.
  worldBounds.Add(Vec3(0));
  // What the picture leaves out, such as the far hills, does not widen it either.
  const LayerMask pictured{kStaticLayers};
  for (const Ref<Renderer>& renderer : FindComponents<Renderer>()) {
    if (pictured.Contains(renderer->Object().Layer())) worldBounds.Add(renderer->WorldBounds());
  }
  TakeStaticPicture();
}

void MinimapCameraController::TakeStaticPicture() {
  // The camera stands at the top of the bounds, over their middle. For a level 400 by 200 the half
  // sides are 200 and 100, and the larger becomes the view size so that the longer side fits.
  const Vec3 center = worldBounds.Center();
  const Vec3 extents = worldBounds.Size() * 0.5f;
  staticRenderSettings = {.position = {center.x, center.y + extents.y, center.z},
                          .extents = std::max(extents.x, extents.z)};
  Object().SetPosition(staticRenderSettings.position);
  attachedCamera->layers = LayerMask{kStaticLayers};
  attachedCamera->orthographicSize = staticRenderSettings.extents;
  attachedCamera->target = staticRenderTexture;
  // Switched off, it draws this once with the next frame, and then it is free to follow.
  attachedCamera->SetEnabled(false);
  attachedCamera->RenderOnce();
  ListenWhileAlive(engine::Graphics::Get().OnDrawInterface, &MinimapCameraController::OnDrawn);
}

void MinimapCameraController::OnDrawn() {
  // The listener stays for as long as this component lives, so the flag makes the switch happen
  // once. Later draws return here.
  if (!renderStaticTexture) return;
  renderStaticTexture = false;
  attachedCamera->layers = dynamicCullingMask;
  attachedCamera->orthographicSize = dynamicOrthoSize;
  attachedCamera->target = dynamicRenderTexture;
  attachedCamera->SetEnabled(true);
}

void MinimapCameraController::OnLateUpdate() {
  // Moving before the picture is drawn would shift it away from `staticRenderSettings`, by which
  // `MinimapImageStatic` places it. On a match server the flag stays set, so the camera never
  // follows there.
  if (renderStaticTexture) return;
  if (!target) {
    if (const Ref<net::NetworkScene> scene = net::Network::Scene()) {
      if (const Ref<SceneObject> player = scene->LocalPlayer()) {
        target = player->GetComponentInChildren<RigidBody>();
      }
    }
    return;
  }
  const Vec3 followed = KeptOverPicture(target->Object().Position());
  Object().SetPosition({followed.x, Object().Position().y, followed.z});
}

Vec3 MinimapCameraController::KeptOverPicture(Vec3 followed) const {
  if (!staysOverPicture) return followed;
  const Vec3 middle = staticRenderSettings.position;
  // With picture extents of 200 and a view of 50 the slack is 150: a car 180 from the middle
  // leaves the camera at 150, where its view ends just at 200. Extents of 40 give a slack of 0.
  const float slack =
      std::max(0.0f, staticRenderSettings.extents - attachedCamera->orthographicSize);
  return {std::clamp(followed.x, middle.x - slack, middle.x + slack), followed.y,
          std::clamp(followed.z, middle.z - slack, middle.z + slack)};
}

}  // namespace game
