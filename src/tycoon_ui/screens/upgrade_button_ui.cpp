/*
 * Adds up frame time while the pointer is down and clicks the button when the sum passes an
 * interval that shrinks. Release, disabling and a button that cannot be pressed share one reset.
 */
#include "tycoon_ui/screens/upgrade_button_ui.h"

#include "engine/content/schema.h"
#include "engine/ui/controls/button.h"
#include "tycoon_ui/ui_controller.h"

namespace game {

void UpgradeButtonUI::Describe(Schema<UpgradeButtonUI>& schema) {
  schema.Field("buttonTimerIntervalBase", &UpgradeButtonUI::buttonTimerIntervalBase);
  schema.Field("buttonTimerIntervalMinimum", &UpgradeButtonUI::buttonTimerIntervalMinimum);
  schema.Field("buttonTimerIntervalSpeedup", &UpgradeButtonUI::buttonTimerIntervalSpeedup);
  schema.Readout("buttonPressed", &UpgradeButtonUI::buttonPressed);
}

void UpgradeButtonUI::OnStart() {
  upgradeButton = Object().GetComponent<Button>();
  buttonTimerInterval = buttonTimerIntervalBase;
}

void UpgradeButtonUI::OnDisable() { Release(); }

void UpgradeButtonUI::OnPointerDown(const engine::PointerEvent&) {
  buttonPressed = true;
  buttonTimerInterval = buttonTimerIntervalBase;
}

void UpgradeButtonUI::OnPointerUp(const engine::PointerEvent&) { Release(); }

void UpgradeButtonUI::Release() {
  buttonPressed = false;
  buttonTimer = 0;
  buttonTimerInterval = buttonTimerIntervalBase;
}

void UpgradeButtonUI::OnUpdate() {
  if (!buttonPressed) return;
  // A disabled button buys nothing, however long it is held.
  if (!upgradeButton || !upgradeButton->IsInteractable()) return Release();
  buttonTimer += Time::Delta();
  // With the default values the first click needs more than 0.5 seconds, and the interval then
  // drops to 0.49.
  if (buttonTimerInterval >= buttonTimer) return;
  // A reward popup holds the click back but keeps the time, so a held button clicks soon after it
  // closes.
  if (UIController::instance->IsPopupOpen(PopupType::RewardPopup)) return;
  UpgradeRequest();
  // Starting from zero gives one click after a long frame, not several.
  buttonTimer = 0;
  if (buttonTimerInterval > buttonTimerIntervalMinimum) {
    buttonTimerInterval -= buttonTimerIntervalSpeedup;
  }
}

void UpgradeButtonUI::UpgradeRequest() { upgradeButton->Click(); }

}  // namespace game
