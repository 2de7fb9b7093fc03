#pragma once

#include "engine/ui/pointer/pointer_handlers.h"
#include "framework/engine_names.h"

namespace game {

/// Writes a virtual axis from how far across the screen it is touched.
class TouchArea : public Component, public engine::PressHandler, public engine::DragHandler {
 public:
  static void Describe(Schema<TouchArea>& schema);

  void OnEnable() override;
  void OnPointerDown(const engine::PointerEvent& event) override { SetAxis(GetAxisValue(event)); }
  void OnDrag(const engine::PointerEvent& event) override { SetAxis(GetAxisValue(event)); }
  void OnPointerUp(const engine::PointerEvent&) override { SetAxis(0); }

  float GetAxisValue(const engine::PointerEvent& event) const;

 private:
  void SetAxis(float value) const;

  std::string axisName = "Horizontal";
  /// Over the screen's width, from 0 to 1.
  Curve axisValueCurve;
};

}  // namespace game
