/*
 * Switches between two states, shows the current one by activating sets of objects, and slides the
 * knob after it over later frames. A toggle that goes on claims its group, which switches the
 * previously chosen one off through SetOn. Listeners of the previous toggle therefore hear of the
 * change before those of the new one.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/content/schema.h"
#include "engine/scene/time.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

constexpr float kSlideSeconds = 0.1f;

}  // namespace

void ToggleGroup::Describe(Schema<ToggleGroup>& schema) {
  schema.Field("allowNone", &ToggleGroup::allowNone);
}

void Toggle::Describe(Schema<Toggle>& schema) {
  schema.Extends<Control>();
  schema.Field("on", &Toggle::on);
  schema.Field("group", &Toggle::group);
  schema.Field("whenOn", &Toggle::whenOn);
  schema.Field("whenOff", &Toggle::whenOff);
  schema.Field("knob", &Toggle::knob);
  schema.Field("onChanged", &Toggle::onChanged);
  schema.Action("SetOn", &Toggle::SetOn);
}

void Toggle::OnEnable() {
  Control::OnEnable();
  if (on) TakeOverGroup();
  ShowState();
  // Placed at once, so that the knob doesn't slide when the toggle is enabled.
  MoveKnob(on ? 1 : 0);
}

void Toggle::OnUpdate() {
  Control::OnUpdate();
  // A full slide takes 0.1 seconds at any frame rate: a frame of 0.02 seconds moves it by 0.2.
  MoveKnob(MoveTowards(knobPosition, on ? 1 : 0, Time::UnscaledDelta() / kSlideSeconds));
}

void Toggle::SetOn(bool value) {
  if (on == value) return;
  SetOnWithoutNotify(value);
  onChanged.Raise(value);
}

void Toggle::SetOnWithoutNotify(bool value) {
  on = value;
  if (on) TakeOverGroup();
  ShowState();
}

void Toggle::OnTapped() {
  // In a group without `allowNone`, a tap on the toggle that is on does nothing, which keeps one
  // chosen.
  if (!on || !group || group->allowNone) SetOn(!on);
}

void Toggle::TakeOverGroup() {
  if (!group) return;
  // Replaced before the previous one is switched off, so that its listeners act with the new
  // choice in place. A toggle that was switched off directly stays in `chosen`, where SetOn(false)
  // has no effect.
  const Ref<Toggle> previous = std::exchange(group->chosen, this);
  if (previous && previous != this) previous->SetOn(false);
}

void Toggle::ShowState() {
  for (const Ref<SceneObject>& object : whenOn) object->SetActive(on);
  for (const Ref<SceneObject>& object : whenOff) object->SetActive(!on);
}

void Toggle::MoveKnob(float position) {
  knobPosition = position;
  if (knob) knob->SetAnchors({{position, 0}, {position, 1}});
}

}  // namespace engine
