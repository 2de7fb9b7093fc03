/*
 * Turns touches and the wheel into moves of the camera over a flat ground. Each update takes in
 * the fingers, then follows them or, with none down, coasts and eases back into bounds; the wheel
 * comes next, and lifted fingers are dropped last so that their final movement still counts.
 * Fingers and wheel both act through `Carry`, which compares the ground under a screen point
 * before and after and shifts the camera by the difference. The velocity gathered while dragging
 * is what `Coast` later spends.
 */
#include "engine/camera/touch_camera.h"

#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/interface.h"

namespace engine {
namespace {

constexpr size_t kMostFingers = 2;
// Rays that fall less steeply than this count as missing the ground, since near the horizon the
// point they hit runs off to a great distance.
constexpr float kShallowestLook = 0.02f;
constexpr float kRestingSpeed = 0.05f;
constexpr float kRestingNotches = 0.001f;

// The seconds in which about two thirds of each change are made.
constexpr float kFlingMemory = 0.05f;
constexpr float kWheelSmoothing = 0.07f;
constexpr float kReturnSmoothing = 0.2f;

// The exponential makes the result after a given time the same at any frame rate. For 0.07 seconds
// and a frame of 0.0167 the share is about 0.21.
float ShareThisFrame(float seconds) {
  return seconds > 0 ? 1 - std::exp(-Time::UnscaledDelta() / seconds) : 1;
}

bool IsOverInterface(Vec2 point) { return bool(Interface::Get().TopmostAt(point)); }

}  // namespace

void TouchCamera::Describe(Schema<TouchCamera>& schema) {
  schema.Field("groundHeight", &TouchCamera::groundHeight);
  schema.Field("boundsMin", &TouchCamera::boundsMin);
  schema.Field("boundsMax", &TouchCamera::boundsMax);
  schema.Field("zoomMin", &TouchCamera::zoomMin);
  schema.Field("zoomMax", &TouchCamera::zoomMax);
  schema.Field("wheelZoom", &TouchCamera::wheelZoom);
  schema.Field("inertia", &TouchCamera::inertia);
  schema.Field("dragThreshold", &TouchCamera::dragThreshold);
}

void TouchCamera::OnCreate() { camera = GetComponent<Camera>(); }

void TouchCamera::OnDisable() {
  fingers.clear();
  dragging = false;
  velocity = Vec3(0);
  notchesToZoom = 0;
}

void TouchCamera::OnUpdate() {
  ReadFingers();
  if (fingers.empty()) {
    Coast();
    ReturnToBounds();
  } else {
    FollowFingers();
  }
  ZoomByWheel();
  DropLiftedFingers();
}

void TouchCamera::ReadFingers() {
  for (const Touch& touch : Input::Get().Touches()) {
    // A touch can join only in the frame in which it begins, so one that starts on the interface,
    // or as a third finger, stays ignored until it lifts.
    if (touch.phase != TouchPhase::Began || fingers.size() == kMostFingers) continue;
    if (IsOverInterface(touch.position)) continue;
    if (fingers.empty()) travel = 0;
    fingers.push_back({touch.id, touch.position, touch.position, touch.position});
    velocity = Vec3(0);
  }
  for (Finger& finger : fingers) {
    const Touch* touch = Input::Get().FindTouch(finger.id);
    finger.lifted = !touch || touch->IsLifted();
    if (touch) finger.position = touch->position;
    // A touch that is cancelled or gone counts as a drag, so that it does not end as a tap.
    const bool cancelled = !touch || touch->phase == TouchPhase::Cancelled;
    const bool moved = glm::distance(finger.start, finger.position) > dragThreshold;
    if (cancelled || moved || fingers.size() > 1) dragging = true;
  }
}

void TouchCamera::FollowFingers() {
  // Until the drag begins `previous` stays at the start, so the first frame followed also makes up
  // the distance spent on the threshold.
  if (!dragging) return;
  const Finger& first = fingers.front();
  const Finger& last = fingers.back();
  const float spread = glm::distance(first.position, last.position);
  const float spreadBefore = glm::distance(first.previous, last.previous);
  // With one finger, `first` and `last` are the same and the spread is 0, so it is no pinch. The
  // limit also keeps the division below away from zero.
  const bool pinching = spread > 1 && spreadBefore > 1;
  const Vec3 moved =
      Carry((first.previous + last.previous) / 2.0f, (first.position + last.position) / 2.0f,
            pinching ? spreadBefore / spread : 1);

  travel += Length(moved);
  // A finger that lifts without moving in that frame leaves the velocity alone; mixing in the zero
  // would weaken the fling.
  const bool restsOnLifting = first.lifted && moved == Vec3(0);
  if (pinching) {
    velocity = Vec3(0);
  } else if (!restsOnLifting && Time::UnscaledDelta() > 0) {
    velocity = Lerp(velocity, moved / Time::UnscaledDelta(), ShareThisFrame(kFlingMemory));
  }
  for (Finger& finger : fingers) finger.previous = finger.position;
}

void TouchCamera::DropLiftedFingers() {
  if (fingers.empty()) return;
  const Vec2 point = fingers.front().position;
  std::erase_if(fingers, [](const Finger& finger) { return finger.lifted; });
  // `dragging` stays set while a finger remains, so the last one to lift after a pinch is no tap.
  if (!fingers.empty()) return;
  if (std::exchange(dragging, false)) {
    LetGo();
  } else {
    OnTapped.Raise(point);
  }
}

void TouchCamera::LetGo() {
  // Coasting slows by the same share each frame, so in all it goes about speed x inertia.
  const float reach = Length(velocity) * inertia;
  // A velocity of 20 with an inertia of 0.3 would reach 6; after a drag of only 3 it is halved to
  // 10.
  if (reach > travel) velocity *= reach > 0 ? travel / reach : 0;
}

void TouchCamera::Coast() {
  if (Length(velocity) < kRestingSpeed) return;
  MoveWithinBounds(velocity * Time::UnscaledDelta());
  velocity *= 1 - ShareThisFrame(inertia);
}

void TouchCamera::ZoomByWheel() {
  const Input& input = Input::Get();
  if (input.Wheel() != 0 && !IsOverInterface(input.PointerPosition())) {
    notchesToZoom += input.Wheel();
    wheelPoint = input.PointerPosition();
  }
  if (std::abs(notchesToZoom) < kRestingNotches) return;
  const float notches = notchesToZoom * ShareThisFrame(kWheelSmoothing);
  notchesToZoom -= notches;
  // Factors multiply as notches add, so one notch spread over many frames still ends near 1 /
  // `wheelZoom`. Passing the same point twice keeps the ground under the pointer in place.
  Carry(wheelPoint, wheelPoint, std::pow(wheelZoom, -notches));
}

void TouchCamera::ReturnToBounds() {
  const std::optional<Vec3> focus = Focus();
  if (!focus) return;
  const Bounds area = Area();
  // Zero on an axis that is within bounds; a focus at x = 12 with a maximum of 10 gives -2.
  const Vec3 gap = glm::clamp(*focus, area.min, area.max) - *focus;
  if (Length(gap) < kRestingSpeed) return;
  Object().SetPosition(Object().Position() + gap * ShareThisFrame(kReturnSmoothing));
}

Vec3 TouchCamera::Carry(Vec2 from, Vec2 to, float zoomFactor) {
  // Has to be read before the zoom changes, and `seen` after it: their difference then makes up
  // for the zoom as well as for the move on screen.
  const std::optional<Vec3> held = GroundAt(from);
  float& zoom = Zoom();
  // A zoom that other code has put out of range is not snapped back.
  zoom = std::clamp(zoom * zoomFactor, std::min(zoomMin, zoom), std::max(zoomMax, zoom));
  const std::optional<Vec3> seen = GroundAt(to);
  // When either point misses the ground the zoom still holds, but the camera stays where it is.
  return held && seen ? MoveWithinBounds(*held - *seen) : Vec3(0);
}

Vec3 TouchCamera::MoveWithinBounds(Vec3 change) {
  if (const std::optional<Vec3> focus = Focus()) {
    Bounds allowed = Area();
    // A focus that is already outside widens the limits just as far as itself. With a maximum of
    // 10 and the focus at 12 it may move back in, but not beyond 12.
    allowed.Add(*focus);
    change = glm::clamp(*focus + change, allowed.min, allowed.max) - *focus;
  }
  Object().SetPosition(Object().Position() + change);
  return change;
}

std::optional<Vec3> TouchCamera::GroundAt(Vec2 screenPoint) const {
  const Camera::Ray ray = camera->ScreenPointToRay(screenPoint);
  if (ray.direction.y > -kShallowestLook) return std::nullopt;
  // From 10 above the ground with a direction whose y is -0.5, the factor is -10 / -0.5 = 20.
  const Vec3 point = ray.origin + ray.direction * ((groundHeight - ray.origin.y) / ray.direction.y);
  // The height is set outright, so rounding cannot leak into the differences between two ground
  // points.
  return Vec3(point.x, groundHeight, point.z);
}

std::optional<Vec3> TouchCamera::Focus() const { return GroundAt(camera->ScreenSize() / 2.0f); }

Bounds TouchCamera::Area() const {
  return {{boundsMin.x, groundHeight, boundsMin.y}, {boundsMax.x, groundHeight, boundsMax.y}};
}

float& TouchCamera::Zoom() const {
  return camera->orthographic ? camera->orthographicSize : camera->fieldOfView;
}

}  // namespace engine
