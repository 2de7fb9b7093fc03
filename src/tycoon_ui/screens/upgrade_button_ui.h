#pragma once

#include "engine/ui/pointer/pointer_handlers.h"
#include "framework/engine_names.h"

namespace game {

/// Keeps buying while its button is held: the first repeat after half a second, each later one a
/// little sooner. It repeats only while the button can be pressed, so a price that is out of reach,
/// or a maximum, stops it.
class UpgradeButtonUI : public Component, public engine::PressHandler {
 public:
  static void Describe(Schema<UpgradeButtonUI>& schema);

  void OnStart() override;
  void OnDisable() override;
  void OnUpdate() override;

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

  /// The button's click, as a tap gives it.
  void UpgradeRequest();

  bool IsPressed() const { return buttonPressed; }

 private:
  void Release();

  Ref<Button> upgradeButton;
  bool buttonPressed = false;
  float buttonTimer = 0;
  float buttonTimerInterval = 0.5f;
  float buttonTimerIntervalBase = 0.5f;
  float buttonTimerIntervalMinimum = 0.1f;
  float buttonTimerIntervalSpeedup = 0.01f;
};

}  // namespace game
