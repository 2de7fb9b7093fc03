/*
 * Converts between world, viewport and screen points, and gathers what one drawing of the world
 * needs into a `Shot`. A camera is in the list that `Graphics` holds from `OnEnable` to
 * `OnDisable`, and `Main` searches that list. The point conversions take their aspect from the
 * target or the screen, while a shot takes it from the size of the picture being drawn.
 */
#include "engine/render/camera.h"

#include "engine/content/schema.h"
#include "engine/render/graphics.h"
#include "engine/render/pipeline/world_painter.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/render/sky.h"

namespace engine {

void Camera::Describe(Schema<Camera>& schema) {
  schema.Field("orthographic", &Camera::orthographic);
  schema.Field("fieldOfView", &Camera::fieldOfView);
  schema.Field("orthographicSize", &Camera::orthographicSize);
  schema.Field("nearClip", &Camera::nearClip);
  schema.Field("farClip", &Camera::farClip);
  schema.Field("layers", &Camera::layers);
  schema.Field("depth", &Camera::depth);
  schema.Field("background", &Camera::background);
  schema.Field("backgroundColor", &Camera::backgroundColor);
  schema.Field("showsShadows", &Camera::showsShadows);
  schema.Field("target", &Camera::target);
}

// A tagged camera wins at once, even one with a target. Otherwise the lowest depth among those
// without a target wins, and of equals the one enabled first. Null when neither is found.
Ref<Camera> Camera::Main() {
  Camera* first = nullptr;
  for (Camera* camera : Graphics::Get().cameras) {
    if (camera->Object().Tag() == kMainTag) return camera;
    if (!camera->target && (!first || camera->depth < first->depth)) first = camera;
  }
  return first;
}

Camera::Camera() : layers(~LayerMask::Named({"UI"})) {}

// Defined here because the header only declares `ShadowMap`, and destroying the `unique_ptr` needs
// the whole type.
Camera::~Camera() = default;

void Camera::OnEnable() { Graphics::Get().cameras.push_back(this); }

void Camera::OnDisable() {
  std::erase(Graphics::Get().cameras, this);
  // A camera that is switched off holds no shadow map.
  shadowMap.reset();
}

View Camera::GetView() const { return ViewFor(Aspect()); }

Vec2 Camera::ScreenSize() const {
  return target ? Vec2(target->width, target->height) : Screen::Get().Size();
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  // The 1 leaves z as it is, a distance and not a part of the screen.
  return WorldToViewportPoint(point) * Vec3(ScreenSize(), 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
  return ViewportToWorldPoint(point / Vec3(ScreenSize(), 1));
}

Camera::Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Vec3 origin = ScreenToWorldPoint({point, nearClip});
  // The points under the same pixel on the near and far planes give the direction, so it holds for
  // both kinds of projection.
  return {origin, Normalized(ScreenToWorldPoint({point, farClip}) - origin)};
}

void Camera::RenderOnce() { Graphics::Get().oneOffCameras.emplace_back(this); }

// Passes itself to `DrawCameras` directly, so it need not be in the list of enabled cameras.
Bitmap Camera::Capture(PixelSize size) {
  const gpu::RenderTarget picture(size);
  Graphics& graphics = Graphics::Get();
  graphics.BeginFrame();
  graphics.DrawCameras({this}, picture, picture.Area());
  return picture.Read();
}

View Camera::ViewFor(float aspect) const {
  return {Object().Position(), Object().Rotation(), *this, aspect};
}

Shot Camera::ShotFor(PixelSize size) {
  // An orthographic camera with a `Sky` background gets no sky, only the flat horizon colour set
  // below.
  Shot shot{.view = ViewFor(static_cast<float>(size.x) / static_cast<float>(size.y)),
            .layers = layers.bits,
            .light = Graphics::Get().DaylightFor(layers),
            .hasSky = background == Background::Sky && !orthographic,
            .shadowMap = showsShadows ? &shadowMap : nullptr};
  // Must come before the background is chosen, since the sky may change the horizon colour that is
  // read next.
  if (const Ref<Sky> sky = GetComponent<Sky>()) sky->ApplyTo(shot.light);
  if (background == Background::Sky) shot.background = shot.light.horizon;
  if (background == Background::Color) shot.background = backgroundColor;
  return shot;
}

}  // namespace engine
