/*
 * Puts flat graphics into the world's draw list and paints them there. Submit skips what is
 * invisible or hidden by the interface and queues a callback; when that runs, Draw sets the
 * painter to the graphic's plane and calls the subclass's Paint. Subclasses describe themselves
 * through Area and Paint in Y-down metres, and WorldFromCanvas turns those into world space. An
 * empty Area means that there is nothing to draw.
 */
#include "engine/ui/world/world_graphic.h"

#include "engine/content/schema.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/view.h"
#include "engine/scene/per_run.h"
#include "engine/ui/interface.h"
#include "engine/ui/paint/painter.h"

namespace engine {
namespace {

/// Added to the order, so that what shows through walls also covers all that does not.
constexpr int kOnTopOrder = 1000;

// Shared by the world graphics, so Draw runs from Begin to Flush for one graphic before the next
// uses it.
PerRun<Painter> worldPainter;

/// How many pixels a unit of the canvas covers at its origin; 0 behind the camera.
float PixelsPerUnit(const Mat4& clipFromCanvas, Vec2 viewportSize) {
  const Vec4 origin = clipFromCanvas[3];
  if (origin.w <= 0) return 0;
  const auto onScreen = [&](Vec4 axis) {
    // The rate at which the projected point moves along an axis at the origin, perspective
    // included. Clip space spans 2 units across the viewport, hence the half.
    return (Vec2(axis) - Vec2(origin) * (axis.w / origin.w)) / origin.w * viewportSize / 2.0f;
  };
  const Vec2 across = onScreen(clipFromCanvas[0]);
  const Vec2 down = onScreen(clipFromCanvas[1]);
  // The root of the area that a unit square covers: sides of (30, 0) and (0, 40) pixels give the
  // root of 1200, about 34.6.
  return std::sqrt(std::abs(across.x * down.y - across.y * down.x));
}

}  // namespace

void WorldGraphic::Describe(Schema<WorldGraphic>& schema) {
  schema.Field("color", &WorldGraphic::color);
  schema.Field("billboard", &WorldGraphic::billboard);
  schema.Field("onTop", &WorldGraphic::onTop);
  schema.Field("order", &WorldGraphic::order);
  schema.Field("offset", &WorldGraphic::offset);
  schema.Field("hideUnderInterface", &WorldGraphic::hideUnderInterface);
  schema.Action("SetColor", &WorldGraphic::SetColor);
}

Bounds WorldGraphic::WorldBounds() const {
  const Rect area = Area();
  if (area.IsEmpty()) return {};
  // The box holds it however it turns, and sorts it by where its object is.
  const Vec2 farthest = glm::max(glm::abs(area.min), glm::abs(area.max)) + glm::abs(offset);
  // A half size of 0.5 with an offset of (0, 2) reaches the length of (0.5, 2.5), about 2.55, at
  // scale 1.
  const float reach = glm::length(farthest * Vec2(Object().WorldScale()));
  return {Object().Position() - reach, Object().Position() + reach};
}

void WorldGraphic::Submit(DrawList& list) {
  const Bounds bounds = WorldBounds();
  if (color.a <= 0 || bounds.IsEmpty()) return;
  if (hideUnderInterface && IsUnderInterface()) return;
  // The callback holds a plain pointer to this graphic, which must therefore outlive the drawing
  // of the list.
  list.customs.push_back({.draw = [this](const DrawContext& context) { Draw(context.view); },
                          .bounds = bounds,
                          .layer = Object().Layer(),
                          .order = order + (onTop ? kOnTopOrder : 0)});
}

Rect WorldGraphic::ScreenArea(const Camera& camera) const {
  const Rect area = Area();
  if (color.a <= 0 || area.IsEmpty()) return {};
  const Mat4 worldFromCanvas = WorldFromCanvas(camera.GetView());
  // Inside out to begin with, so the first corner replaces it entirely.
  Rect covered{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const Vec2 corner : area.Corners()) {
    const Vec3 onScreen = camera.WorldToScreenPoint(Vec3(worldFromCanvas * Vec4(corner, 0, 1)));
    // A corner behind the camera has no usable projection, so no box is given at all.
    if (onScreen.z <= 0) return {};
    covered = covered.Union({Vec2(onScreen), Vec2(onScreen)});
  }
  return covered;
}

void WorldGraphic::Draw(const View& view) const {
  const Vec2 viewportSize = gpu::Viewport().Size();
  const Mat4 clipFromCanvas = view.matrix * WorldFromCanvas(view);
  worldPainter->Begin(viewportSize, viewportSize);
  worldPainter->SetPlane(clipFromCanvas, PixelsPerUnit(clipFromCanvas, viewportSize));
  Paint(*worldPainter);
  worldPainter->Flush(onTop ? gpu::DepthTest::Off : gpu::DepthTest::InFront);
}

bool WorldGraphic::IsUnderInterface() const {
  const Ref<Camera> camera = Camera::Main();
  const Rect area = Area();
  if (!camera || area.IsEmpty()) return false;
  const Quat facing = billboard ? camera->Object().Rotation() : Object().Rotation();
  const Vec3 scale = Object().WorldScale();
  const Vec3 right = facing * Vec3(scale.x, 0, 0);
  const Vec3 up = facing * Vec3(0, scale.y, 0);
  std::optional<Rect> onScreen;
  for (const Vec2 corner : area.Corners()) {
    // The corner's Y is subtracted because Area has Y down while up points up.
    const Vec3 world =
        Object().Position() + right * (offset.x + corner.x) + up * (offset.y - corner.y);
    const Vec3 viewport = camera->WorldToViewportPoint(world);
    if (viewport.z <= 0) return false;
    // Scaled to the screen size in which a top canvas is laid out, so that the box can be compared
    // with the interface.
    const Vec2 point = Vec2(viewport) * Screen::Get().Size();
    onScreen = onScreen ? onScreen->Union({point, point}) : Rect{point, point};
  }
  return Interface::Get().StopsTouchesIn(*onScreen);
}

Mat4 WorldGraphic::WorldFromCanvas(const View& view) const {
  const Mat4 placement =
      billboard ? ComposeMatrix(Object().Position(), view.rotation, Object().WorldScale())
                : Object().Matrix();
  // Applied from the right: Y is flipped, then the offset is added, then the object's placement
  // follows. With an offset of (0, 2), canvas point (0, 0.5) becomes (0, 1.5), and the object's
  // scale acts on the offset too.
  return placement * ComposeMatrix(Vec3(offset, 0), Quat(), {1, -1, 1});
}

}  // namespace engine
