/*
 * Slides a window over the still picture, by setting the texture view's `uvRect` on every update
 * from the minimap camera's position and view size. It stays idle until the camera and the view
 * are both found.
 */
#include "racing/minimap/minimap_image_static.h"

#include "engine/render/camera.h"
#include "engine/ui/graphics/texture_view.h"
#include "racing/minimap/minimap_camera_controller.h"

namespace game {

void MinimapImageStatic::OnStart() {
  minimapCamera = FindComponent<MinimapCameraController>();
  image = GetComponent<engine::TextureView>();
}

void MinimapImageStatic::OnUpdate() {
  if (!minimapCamera || !minimapCamera->attachedCamera || !image) return;
  const SceneObject& eye = minimapCamera->Object();
  const float size = minimapCamera->attachedCamera->orthographicSize;
  const float extents = minimapCamera->staticRenderSettings.extents;
  const float share = size / extents;
  // The still picture's centre and size as the moving camera sees them.
  const Vec3 center = eye.PointToLocal(minimapCamera->staticRenderSettings.position);
  const Vec3 span = eye.DirectionToLocal(Vec3(extents));
  // With extents 200 and size 50, `share` is 0.25. Over the picture's middle the corner is 0.375
  // and, for a span of 200, the width 0.25. If the centre lies at -100, the corner moves to 0.625.
  const Vec2 corner{share * (-center.x / 2) / size + (1 - share) / 2,
                    share * (-center.y / 2) / size + (1 - share) / 2};
  const Vec2 across{share * share * span.x / size, share * share * span.y / size};
  image->uvRect = engine::Rect::FromSize(corner, across);
}

}  // namespace game
