/*
 * Keeps the steering scheme in a static value shared with the vehicle controller, and shows the
 * label and the stick or strip that belong to it. Stepping to the next scheme refreshes the
 * display at once.
 */
#include "racing/controls/control_switch.h"

#include "engine/content/schema.h"
#include "engine/ui/graphics/text.h"

namespace game {

void ControlSwitch::Describe(Schema<ControlSwitch>& schema) {
  schema.Required("text", &ControlSwitch::text);
  schema.Required("vstick", &ControlSwitch::vstick);
  schema.Field("strip", &ControlSwitch::strip);
  schema.Action("NextControlScheme", &ControlSwitch::NextControlScheme);
}

void ControlSwitch::NextControlScheme() {
  // SchemeCount comes last, so its value is the number of schemes: from AccelerateOnly, 3 + 1 = 4
  // wraps to 0, FreeStick.
  const int next = static_cast<int>(*controlSceheme) + 1;
  *controlSceheme =
      static_cast<ControlSceheme>(next % static_cast<int>(ControlSceheme::SchemeCount));
  UpdateUI();
}

void ControlSwitch::UpdateUI() {
  vstick->SetActive(*controlSceheme == ControlSceheme::FreeStick);
  if (strip) strip->SetActive(*controlSceheme == ControlSceheme::SteeringStrip);
  text->SetText(EnumName(*controlSceheme));
}

}  // namespace game
