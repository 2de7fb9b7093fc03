#pragma once

#include "engine/content/bindable_event.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "engine/ui/widget.h"

namespace engine {

class UiRect;

/// A value between two limits. With a handle the player can set it; without, it is a progress bar
/// and lets touches through.
class Slider : public Widget, public PressHandler, public DragHandler {
 public:
  static void Describe(Schema<Slider>& schema);

  void OnEnable() override;
  void AdjustLook(Look& look) const override;
  bool CatchesPointer() const override { return static_cast<bool>(handle); }
  bool HandlesPresses() const override { return CatchesPointer(); }
  bool WantsDrag(Vec2) const override { return handle && interactable; }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

  float Value() const { return value; }
  /// Clamps it, and notifies only of a change.
  void SetValue(float wanted);
  void SetValueWithoutNotify(float wanted);
  void SetRange(float low, float high);
  float Fraction() const { return InverseLerp(minValue, maxValue, value); }

  bool interactable = true;
  BindableEvent<float> onChanged;

 private:
  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  /// Both run from the left edge of their parents to the right.
  Ref<UiRect> fill;
  Ref<UiRect> handle;
};

}  // namespace engine
