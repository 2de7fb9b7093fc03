#pragma once

#include "engine/content/bindable_event.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/ui_theme.h"

namespace engine {

/// A control that raises `onClick`. With a style, it colours the panel on its own object.
class Button : public Control {
 public:
  static void Describe(Schema<Button>& schema);

  void OnEnable() override;
  void SetInteractable(bool value) override;

  /// Raises `onClick` without a sound, interactable or not.
  void Click() { onClick.Raise(); }
  ButtonStyle Style() const { return style; }
  void SetStyle(ButtonStyle value);

  BindableEvent<> onClick;

 private:
  void OnTapped() override { Click(); }
  void ColorFace();

  ButtonStyle style = ButtonStyle::None;
};

}  // namespace engine
