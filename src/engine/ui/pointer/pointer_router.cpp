/*
 * Follows touches from frame to frame and tells handlers about them. Route first moves or ends the
 * gestures it knows, then begins new ones, then passes on the wheel. A gesture remembers the
 * object hit, the one pressed and the one dragged, so later events go to these and not to whatever
 * lies under the touch by then.
 */
#include "engine/ui/pointer/pointer_router.h"

#include "engine/input/input.h"
#include "engine/ui/interface.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Ref<SceneObject>& object) {
  // Lets Tell be called with the null that a search without a result returns.
  if (!object) return {};
  std::vector<Ref<Handler>> handlers = object->GetComponents<Handler>();
  std::erase_if(handlers, [](const Ref<Handler>& handler) {
    return !handler.template As<Component>()->IsActiveAndEnabled();
  });
  return handlers;
}

/// The nearest object, from `object` upwards, with a handler that `accepts`.
template <class Handler, class Accepts>
Ref<SceneObject> NearestWith(Ref<SceneObject> object, Accepts accepts) {
  while (object && std::ranges::none_of(HandlersOn<Handler>(object), accepts)) {
    object = object->Parent();
  }
  return object;
}

Ref<SceneObject> NearestPressable(const Ref<SceneObject>& object) {
  return NearestWith<PressHandler>(
      object, [](const Ref<PressHandler>& handler) { return handler->HandlesPresses(); });
}

Ref<SceneObject> NearestScrollable(const Ref<SceneObject>& object) {
  return NearestWith<WheelHandler>(object, [](const Ref<WheelHandler>&) { return true; });
}

template <class Handler, class Parameter, class Argument>
void Tell(const Ref<SceneObject>& object, void (Handler::*hook)(Parameter), Argument argument) {
  for (const Ref<Handler>& handler : HandlersOn<Handler>(object)) {
    // The list was made before the first hook ran, and a hook may destroy a handler further down.
    if (!handler) continue;
    Guarded(handler.template As<Entity>().Get(), "a pointer event",
            [&] { (*handler.*hook)(argument); });
  }
}

/// Null for an object that a group has locked.
Ref<SceneObject> IfInteractable(const Ref<SceneObject>& object) {
  return object && object->GetComponent<UiRect>()->CurrentLook().interactable ? object : nullptr;
}

}  // namespace

void PointerRouter::Route(Interface& interface, const Input& input) {
  // Gestures that ended in the last call go only now, so that HoldsATouch counted them for the
  // whole frame.
  std::erase_if(gestures, std::mem_fn(&Gesture::isOver));
  for (Gesture& gesture : gestures) {
    const Touch* touch = input.FindTouch(gesture.event.id);
    if (touch) Move(gesture, touch->position);
    if (!touch || touch->IsLifted()) {
      // A touch that the input no longer knows ends as cancelled: its objects hear the up and the
      // end of the drag, but no click.
      End(interface, gesture, !touch || touch->phase == TouchPhase::Cancelled);
    }
  }
  for (const Touch& touch : input.Touches()) {
    if (touch.phase == TouchPhase::Began) Begin(interface, touch);
  }
  if (input.Wheel() != 0) {
    const Ref<SceneObject> hit = IfInteractable(interface.TopmostAt(input.PointerPosition()));
    Tell(NearestScrollable(hit), &WheelHandler::OnWheel, input.Wheel());
  }
}

void PointerRouter::Begin(Interface& interface, const Touch& touch) {
  const Ref<SceneObject> hit = interface.TopmostAt(touch.position);
  if (!hit) return;
  // A locked object still makes a gesture, with nothing in it to tell. The touch thus counts as
  // held by the interface and does not reach what lies behind the object.
  Gesture& gesture = gestures.emplace_back();
  gesture.event = {touch.id, touch.position, touch.position};
  gesture.hit = IfInteractable(hit);
  gesture.pressed = NearestPressable(gesture.hit);
  Tell(gesture.pressed, &PressHandler::OnPointerDown, gesture.event);
}

void PointerRouter::Move(Gesture& gesture, Vec2 position) const {
  PointerEvent& event = gesture.event;
  if (position == event.position) return;
  // With a threshold of 12, steps of 5 and 9 in one direction give 5, then 14, which begins the
  // drag and is also its first delta. A further step of 3 gives 3.
  event.delta = position - (gesture.passedThreshold ? event.position : event.pressPosition);
  event.position = position;
  if (!gesture.passedThreshold && glm::length(event.delta) >= dragThreshold) BeginDrag(gesture);
  Tell(gesture.dragged, &DragHandler::OnDrag, event);
}

void PointerRouter::BeginDrag(Gesture& gesture) {
  // Set even if no handler wants the drag: they are asked once in a gesture, and without a dragged
  // object the release can still click.
  gesture.passedThreshold = true;
  gesture.dragged = NearestWith<DragHandler>(gesture.hit, [&](const Ref<DragHandler>& handler) {
    return handler->WantsDrag(gesture.event.delta);
  });
  if (gesture.dragged && gesture.dragged != gesture.pressed) {
    // Clearing `pressed` keeps End from sending a second up or a click. An object that is both
    // pressed and dragged keeps its press until the release.
    Tell(std::exchange(gesture.pressed, nullptr), &PressHandler::OnPointerUp, gesture.event);
  }
  Tell(gesture.dragged, &DragHandler::OnBeginDrag, gesture.event);
}

void PointerRouter::End(Interface& interface, Gesture& gesture, bool cancelled) {
  gesture.isOver = true;
  const Ref<SceneObject> under = IfInteractable(interface.TopmostAt(gesture.event.position));
  // Decided before any hook runs, since the up may move or hide what is under the touch.
  const bool isClick = !cancelled && !gesture.dragged && NearestPressable(under) == gesture.pressed;
  Tell(gesture.pressed, &PressHandler::OnPointerUp, gesture.event);
  if (isClick) Tell(gesture.pressed, &PressHandler::OnPointerClick, gesture.event);
  Tell(gesture.dragged, &DragHandler::OnEndDrag, gesture.event);
}

}  // namespace engine
