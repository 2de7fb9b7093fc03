/*
 * Raises the click event and keeps the panel's colour in step with the style and with whether the
 * button can be used.
 */
#include "engine/ui/controls/button.h"

#include "engine/content/schema.h"
#include "engine/ui/graphics/panel.h"

namespace engine {

void Button::Describe(Schema<Button>& schema) {
  schema.Extends<Control>();
  schema.Field("onClick", &Button::onClick);
  schema.Field("style", &Button::style);
  schema.Action("Click", &Button::Click);
  schema.Action("SetStyle", &Button::SetStyle);
}

void Button::OnEnable() {
  Control::OnEnable();
  ColorFace();
}

void Button::SetInteractable(bool value) {
  Control::SetInteractable(value);
  ColorFace();
}

void Button::SetStyle(ButtonStyle value) {
  style = value;
  ColorFace();
}

void Button::ColorFace() {
  const Ref<Panel> face = GetComponent<Panel>();
  // Without a style the panel keeps the colour it was given.
  if (!face || style == ButtonStyle::None) return;
  const Color color = UiTheme::Get().buttonColors.at(IsInteractable() ? style : ButtonStyle::Grey);
  // The panel's own alpha survives, so a translucent face stays so.
  face->color = color.WithAlpha(face->color.a);
}

}  // namespace engine
