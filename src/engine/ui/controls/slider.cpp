/*
 * Keeps a number within its limits and shows it through the anchors of the fill and the handle. A
 * press and a drag both go through OnDrag, which turns the pointer's place along the handle's
 * parent into a value for SetValue. Enabling, SetValue and SetRange all lead to
 * SetValueWithoutNotify, which clamps the value and places both parts.
 */
#include "engine/ui/controls/slider.h"

#include "engine/content/schema.h"
#include "engine/ui/ui_rect.h"

namespace engine {

void Slider::Describe(Schema<Slider>& schema) {
  schema.Field("value", &Slider::value);
  schema.Field("minValue", &Slider::minValue);
  schema.Field("maxValue", &Slider::maxValue);
  schema.Field("wholeNumbers", &Slider::wholeNumbers);
  schema.Field("interactable", &Slider::interactable);
  schema.Field("fill", &Slider::fill);
  schema.Field("handle", &Slider::handle);
  schema.Field("onChanged", &Slider::onChanged);
  schema.Action("SetValue", &Slider::SetValue);
}

void Slider::OnEnable() {
  Widget::OnEnable();
  SetValueWithoutNotify(value);
}

void Slider::AdjustLook(Look& look) const {
  if (!interactable) look.greyness = 1;
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!handle || !interactable) return;
  // With limits 0 and 8, a touch a quarter of the way along asks for 2.
  SetValue(Lerp(minValue, maxValue, handle->Parent()->FractionAt(event.position).x));
}

void Slider::SetValue(float wanted) {
  const float before = value;
  SetValueWithoutNotify(wanted);
  // Compares the clamped results, so dragging on beyond an end raises nothing.
  if (value != before) onChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float wanted) {
  // Progress towards a goal of nothing is 0 / 0, which these two turn into the lower limit.
  value = std::fmin(std::fmax(wholeNumbers ? std::rint(wanted) : wanted, minValue), maxValue);
  const float fraction = Fraction();
  if (handle) handle->SetAnchors({{fraction, 0}, {fraction, 1}});
  if (!fill) return;
  fill->SetAnchors({{0, 0}, {fraction, 1}});
  fill->Object().SetActive(fraction > 0);
}

void Slider::SetRange(float low, float high) {
  minValue = low;
  maxValue = high;
  // Setting the old value again fits it to the new limits: 8 under a new upper limit of 5 becomes
  // 5, and listeners hear of it.
  SetValue(value);
}

}  // namespace engine
