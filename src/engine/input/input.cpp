/*
 * Turns queued events into the state of one frame. `BeginFrame` clears what lasts a single frame,
 * then applies events oldest first until an `Apply` returns false. That event and all behind it
 * stay queued, which keeps their order. Touches, held keys and the pointer's position carry over.
 */
#include "engine/input/input.h"

#include "engine/scene/per_run.h"
#include "engine/scene/phase.h"

namespace engine {

Input& Input::Get() {
  if (Input* input = FindService<Input>()) return *input;
  Input& input = Service<Input>();
  // Reached only when the service was not found, so that one input does not begin a frame twice.
  input.eachFrame = OnPhase(Phase::Input).Subscribe([&input] { input.BeginFrame(); });
  return input;
}

void Input::BeginFrame() {
  ForgetLastFrame();
  const auto apply = [this](const auto& event) { return Apply(event); };
  while (!queue.empty() && std::visit(apply, queue.front())) queue.pop_front();
}

const Touch* Input::FindTouch(int id) const {
  const auto found = std::ranges::find(touches, id, &Touch::id);
  return found == touches.end() ? nullptr : &*found;
}

bool Input::IsPointerHeld() const {
  const Touch* touch = FindTouch(kFirstTouch);
  return touch && !touch->IsLifted();
}

bool Input::WasPointerPressed() const {
  const Touch* touch = FindTouch(kFirstTouch);
  return touch && touch->phase == TouchPhase::Began;
}

bool Input::WasPointerReleased() const {
  const Touch* touch = FindTouch(kFirstTouch);
  return touch && touch->IsLifted();
}

void Input::ForgetLastFrame() {
  // Must come before the queue is read: a new press cannot use an id while its lifted touch is
  // still listed.
  std::erase_if(touches, std::mem_fn(&Touch::IsLifted));
  for (Touch& touch : touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = {};
  }
  wheel = 0;
  pressed.reset();
  released.reset();
  keystrokes.clear();
  virtualControls.BeginFrame();
}

void Input::MoveTouch(Touch& touch, Vec2 position, TouchPhase phase) {
  // Adds up over a frame's moves: from 10 to 14 and then 11 gives 1.
  touch.delta += position - touch.position;
  touch.position = position;
  touch.phase = phase;
}

bool Input::Apply(const PointerPressed& event) {
  // A second press of a touch that is down is dropped; one after a lift waits.
  if (const Touch* touch = FindTouch(event.id)) return !touch->IsLifted();
  touches.push_back({.id = event.id, .position = event.position});
  if (event.id == kFirstTouch) pointerPosition = event.position;
  return true;
}

bool Input::Apply(const PointerMoved& event) {
  if (Touch* touch = MutableTouch(event.id); touch && touch->position != event.position) {
    // Waiting keeps `Began` or the lift visible for its whole frame.
    if (touch->phase == TouchPhase::Began || touch->IsLifted()) return false;
    MoveTouch(*touch, event.position, TouchPhase::Moved);
  }
  if (event.id == kFirstTouch) pointerPosition = event.position;
  return true;
}

bool Input::Apply(const PointerReleased& event) {
  Touch* touch = MutableTouch(event.id);
  if (!touch || touch->IsLifted()) return true;
  // A tap within one frame shows as `Began` now and `Ended` in the next.
  if (touch->phase == TouchPhase::Began) return false;
  MoveTouch(*touch, event.position, TouchPhase::Ended);
  if (event.id == kFirstTouch) pointerPosition = event.position;
  return true;
}

bool Input::Apply(const WheelTurned& event) {
  wheel += event.notches;
  return true;
}

bool Input::Apply(const KeyPressed& event) {
  const size_t key = Index(event.key);
  if (typing) {
    keystrokes.emplace_back(event.key);
    swallowed.set(key);
    return true;
  }
  if (released[key]) return false;
  // Skips the system's repeats, including those of a key first pressed in a field.
  if (!held[key] && !swallowed[key]) {
    held.set(key);
    pressed.set(key);
  }
  return true;
}

bool Input::Apply(const KeyReleased& event) {
  const size_t key = Index(event.key);
  if (pressed[key]) return false;
  // A key that only a field saw is not reported as released.
  if (held[key]) released.set(key);
  held.reset(key);
  swallowed.reset(key);
  return true;
}

bool Input::Apply(const TextTyped& event) {
  if (typing) keystrokes.emplace_back(event.utf8);
  return true;
}

bool Input::Apply(const InputLost&) {
  const auto justBegan = [](const Touch& touch) { return touch.phase == TouchPhase::Began; };
  // Even a loss of input waits until what has just begun was seen for a frame.
  if (pressed.any() || std::ranges::any_of(touches, justBegan)) return false;
  for (Touch& touch : touches) {
    if (!touch.IsLifted()) touch.phase = TouchPhase::Cancelled;
  }
  // Held keys count as released, since their own releases may not come.
  released |= held;
  held.reset();
  swallowed.reset();
  return true;
}

}  // namespace engine
