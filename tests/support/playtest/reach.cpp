/*
 * Finds the point where a finger would touch an object and what is in the way there. ReachOf sends
 * objects with a UiRect to the interface check and all others to the world check, which gets its
 * point from PlaceOnScreen. Both then ask the interface for the topmost object at that point.
 */
#include "support/playtest/reach.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/interface.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/world/world_graphic.h"

namespace test {
namespace {

using engine::Interface;
using engine::PressHandler;
using engine::Rect;
using engine::Ref;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

const Reach kOffScreen{.obstacle = "off the screen"};

Reach CoveredBy(const SceneObject& cover) { return {.obstacle = "covered by " + cover.Path()}; }

// Whichever of the two is visited last counts as in front, so this relies on Visit going from back
// to front.
bool IsInFrontOf(const SceneObject& object, const SceneObject& other) {
  const SceneObject* last = nullptr;
  Interface::Get().Visit([&](engine::UiRect& rect, const engine::Look&) {
    if (&rect.Object() == &object || &rect.Object() == &other) last = &rect.Object();
  });
  return last == &object;
}

bool ArePartsOfOneControl(const SceneObject& a, const SceneObject& b) {
  const Ref<PressHandler> control = a.GetComponentInParent<PressHandler>();
  // Without the null test, two objects outside any control would compare as equal.
  return control && control == b.GetComponentInParent<PressHandler>();
}

Reach ReachInInterface(SceneObject& object) {
  const Rect rect = Interface::Get().ScreenRect(object);
  if (rect.IsEmpty()) return kOffScreen;
  const Ref<SceneObject> hit = Interface::Get().TopmostAt(rect.Center());
  // The hit covers the object only if it is outside the object's subtree, belongs to another
  // control or none, and is in front. A button's own label therefore does not block it.
  const bool isCovered = hit && !hit->IsBelow(object) && !ArePartsOfOneControl(object, *hit) &&
                         IsInFrontOf(*hit, object);
  return isCovered ? CoveredBy(*hit) : Reach{rect.Center()};
}

Reach ReachInWorld(const SceneObject& object) {
  const std::optional<Vec2> point = PlaceOnScreen(object);
  if (!point) return kOffScreen;
  // Only a hit in the interface counts as cover here; nothing is cast into the world.
  const Ref<SceneObject> hit = Interface::Get().TopmostAt(*point);
  return hit ? CoveredBy(*hit) : Reach{*point};
}

}  // namespace

std::optional<Vec2> PlaceOnScreen(const SceneObject& object) {
  const Ref<engine::Camera> camera = engine::Camera::Main();
  if (!camera) return std::nullopt;
  const Rect screen{{}, engine::Screen::Get().Size()};
  // A label or a badge is where it is drawn, which its offset may move off its object.
  if (const Ref<engine::WorldGraphic> graphic = object.GetComponent<engine::WorldGraphic>()) {
    const Rect drawn = graphic->ScreenArea(*camera);
    // An empty area falls back to the object's position below, but a drawn one whose centre is off
    // the screen gives nothing.
    if (!drawn.IsEmpty()) {
      return screen.Contains(drawn.Center()) ? std::optional(drawn.Center()) : std::nullopt;
    }
  }
  const Vec3 projected = camera->WorldToScreenPoint(object.Position());
  const Vec2 point(projected);
  // A point behind the camera can also project into the screen's area, so its depth must be
  // positive.
  return projected.z > 0 && screen.Contains(point) ? std::optional(point) : std::nullopt;
}

Reach ReachOf(SceneObject& object) {
  return object.GetComponent<engine::UiRect>() ? ReachInInterface(object) : ReachInWorld(object);
}

bool IsPressable(const Ref<SceneObject>& object) {
  return bool(object->GetComponentInParent<PressHandler>());
}

}  // namespace test
