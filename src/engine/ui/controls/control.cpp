/*
 * Turns pointer events into a count of fingers and a pressure from 0 to 1, from which the look of
 * the control and its children is derived.
 */
#include "engine/ui/controls/control.h"

#include "engine/audio/audio.h"
#include "engine/content/schema.h"
#include "engine/scene/time.h"
#include "engine/ui/ui_theme.h"

namespace engine {
namespace {

constexpr float kRiseSeconds = 0.12f;
constexpr float kDisabledGreyness = 0.85f;

}  // namespace

void Control::Describe(Schema<Control>& schema) {
  schema.Field("interactable", &Control::interactable);
  schema.Field("sink", &Control::sink);
  schema.Field("pressedScale", &Control::pressedScale);
  schema.Field("silent", &Control::silent);
  schema.Action("SetInteractable", &Control::SetInteractable);
}

void Control::OnUpdate() {
  // Jumps to 1 on a press and falls back within 0.12 s, about eight frames at sixty a second.
  // Unscaled time keeps this going while the game stands still.
  pressure = IsPressed() ? 1 : MoveTowards(pressure, 0, Time::UnscaledDelta() / kRiseSeconds);
}

void Control::OnDisable() {
  Widget::OnDisable();
  // A release may not arrive once disabled, and a leftover count would keep the control pressed.
  fingers = 0;
  pressure = 0;
}

void Control::AdjustLook(Look& look) const {
  look.sink = sink * pressure;
  if (!interactable) look.greyness = kDisabledGreyness;
}

// Only the children shrink, so that the rectangle stays under a finger at its very edge.
void Control::AdjustChildrenLook(Look& look) const {
  const float scale = Lerp(1.0f, pressedScale, pressure);
  look.transform.xAxis *= scale;
  look.transform.yAxis *= scale;
}

void Control::OnPointerDown(const PointerEvent&) {
  if (interactable) ++fingers;
}

// A press on a disabled control was not counted, yet its release arrives, so the count stops at 0.
void Control::OnPointerUp(const PointerEvent&) { fingers = std::max(0, fingers - 1); }

void Control::OnPointerClick(const PointerEvent&) {
  if (!interactable) return;
  if (!silent) Audio::Get().PlayOneShot(UiTheme::Get().clickSound);
  OnTapped();
}

}  // namespace engine
