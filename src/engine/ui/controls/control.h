#pragma once

#include "engine/ui/pointer/pointer_handlers.h"
#include "engine/ui/widget.h"

namespace engine {

/// What a player can press: it sinks under the finger, clicks, and turns grey when switched off.
class Control : public Widget, public PressHandler {
 public:
  static void Describe(Schema<Control>& schema);

  void OnUpdate() override;
  void OnDisable() override;
  void AdjustLook(Look& look) const override;
  void AdjustChildrenLook(Look& look) const override;
  bool CatchesPointer() const override { return true; }

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;

  bool IsInteractable() const { return interactable; }
  virtual void SetInteractable(bool value) { interactable = value; }
  bool IsPressed() const { return fingers > 0; }

 protected:
  /// A player's tap, while it is interactable.
  virtual void OnTapped() {}

  /// How far the face goes down; about as much as its panel's lip is high.
  float sink = 0;
  /// The scale of what it holds while pressed.
  float pressedScale = 1;
  bool silent = false;

 private:
  bool interactable = true;
  int fingers = 0;
  /// Eases between 0, at rest, and 1.
  float pressure = 0;
};

}  // namespace engine
