/*
 * Turns a touch's place across the screen into a virtual axis value by way of a curve.
 */
#include "racing/controls/touch_area.h"

#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace game {

void TouchArea::Describe(Schema<TouchArea>& schema) {
  schema.Field("axisName", &TouchArea::axisName);
  schema.Required("axisValueCurve", &TouchArea::axisValueCurve);
}

void TouchArea::OnEnable() {
  // An axis that exists already keeps its value; only a missing one is created at 0.
  if (!engine::Input::Get().Virtual().HasAxis(axisName)) SetAxis(0);
}

float TouchArea::GetAxisValue(const engine::PointerEvent& event) const {
  // A touch a quarter of the way across reads the curve at 0.25, and a curve value of 1.3 is cut
  // to 1.
  return std::clamp(axisValueCurve.Evaluate(event.position.x / engine::Screen::kWidth), -1.0f,
                    1.0f);
}

void TouchArea::SetAxis(float value) const {
  engine::Input::Get().Virtual().SetAxis(axisName, value);
}

}  // namespace game
