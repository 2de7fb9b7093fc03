/*
 * Turns one finger's drag into values of up to two virtual axes. A press fixes the centre, drags
 * are limited to MovementRange around it, and a release hides the stick and zeroes the axes. Every
 * change goes through one method that moves the stick and writes the axes together.
 */
#include "racing/controls/free_joystick.h"

#include "engine/content/schema.h"
#include "engine/input/input.h"

namespace game {

void FreeJoystick::Describe(Schema<FreeJoystick>& schema) {
  schema.Field("MovementRange", &FreeJoystick::MovementRange);
  schema.Field("axesToUse", &FreeJoystick::axesToUse);
  schema.Field("horizontalAxisName", &FreeJoystick::horizontalAxisName);
  schema.Field("verticalAxisName", &FreeJoystick::verticalAxisName);
  schema.Required("stickBase", &FreeJoystick::stickBase);
  schema.Required("stick", &FreeJoystick::stick);
}

void FreeJoystick::OnDisable() {
  engine::VirtualControls& controls = engine::Input::Get().Virtual();
  // Removes just the axes that this stick writes, by the same tests as Tilt.
  if (UsesX()) controls.RemoveAxis(horizontalAxisName);
  if (UsesY()) controls.RemoveAxis(verticalAxisName);
}

void FreeJoystick::OnPointerDown(const engine::PointerEvent& event) {
  // The first finger owns the stick until a release; a second one must not move its centre.
  if (currentTouchid) return;
  currentTouchid = event.id;
  m_StartPos = event.position;
  SetVisible(true);
  stickBase->SetPosition(Vec3(m_StartPos, 0));
  Tilt({});
}

void FreeJoystick::OnDrag(const engine::PointerEvent& event) {
  // With no finger recorded the comparison is false, so stray drags do nothing.
  if (event.id == currentTouchid) Tilt(Constrain(event.position - m_StartPos));
}

void FreeJoystick::Release() {
  currentTouchid.reset();
  SetVisible(false);
  Tilt({});
}

void FreeJoystick::SetVisible(bool visible) {
  stickBase->SetActive(visible);
  stick->SetActive(visible);
}

Vec2 FreeJoystick::Constrain(Vec2 offset) const {
  const auto range = static_cast<float>(MovementRange);
  if (axesToUse == AxisOption::Both) return engine::ClampLength(Vec3(offset, 0), range);
  // A single axis moves in whole pixels, and the unused one is multiplied by 0. With a range of
  // 100, an offset of (130.6, 40) on the horizontal axis becomes (100, 0), a full tilt of 1.
  return glm::clamp(glm::trunc(offset), -range, range) * Vec2(UsesX(), UsesY());
}

void FreeJoystick::Tilt(Vec2 offset) {
  stick->SetPosition(Vec3(m_StartPos + offset, 0));
  // MovementRange must not be zero; dividing by it brings the axes into -1 to 1.
  const Vec2 tilt = offset / static_cast<float>(MovementRange);
  engine::VirtualControls& controls = engine::Input::Get().Virtual();
  if (UsesX()) controls.SetAxis(horizontalAxisName, tilt.x);
  if (UsesY()) controls.SetAxis(verticalAxisName, tilt.y);
}

}  // namespace game
