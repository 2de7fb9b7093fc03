/*
 * Decides whether a video button can be pressed and polls until it can. `SetAdType` checks at once
 * and starts the routine if no video is ready; the routine repeats `CheckAvailability`, which sets
 * the button and the overlay together. An active Finance Manager counts as ready and swaps the
 * button's content for his overlay.
 */
#include "services/ads/ad_available_waiter.h"

#include "engine/content/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "framework/text/script_localization.h"
#include "services/ads/ads_controller.h"
#include "tycoon/garage/garage_controller.h"

namespace game {
namespace {

constexpr double kCheckInterval = 0.5;

void ShowIfSet(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void AdAvailableWaiter::Describe(Schema<AdAvailableWaiter>& schema) {
  schema.Field("targetButton", &AdAvailableWaiter::targetButton);
  schema.Field("targetButtonText", &AdAvailableWaiter::targetButtonText);
  schema.Field("targetButtonIcon", &AdAvailableWaiter::targetButtonIcon);
  schema.Field("financeManagerOverlay", &AdAvailableWaiter::financeManagerOverlay);
  schema.Required("waitingForADOverlay", &AdAvailableWaiter::waitingForADOverlay);
  schema.Required("waitingForAdLabel", &AdAvailableWaiter::waitingForAdLabel);
}

// Ends the polling with the component; after that it takes another `SetAdType` to resume.
void AdAvailableWaiter::OnDisable() { _availabilityCheckRoutine.Stop(); }

void AdAvailableWaiter::SetAdType(AdType targetAd) {
  adType = targetAd;
  if (CheckAvailability()) return CheckForFinanceManager();
  waitingForADOverlay->SetActive(true);
  _availabilityCheckRoutine = StartRoutine(AdCheckRoutine());
}

// True means that there is nothing left to wait for. A missing button counts as that too, so the
// routine ends instead of logging the error at every check.
bool AdAvailableWaiter::CheckAvailability() {
  // The Finance Manager pays without a video, so there is nothing to wait for.
  const bool ready =
      GarageController::FinanceManagerActive() || AdsController::instance->AdIsReady(adType);
  if (!targetButton) {
    log::Error("Button component not set for AdAvailableWaiter");
    return true;
  }
  targetButton->SetInteractable(ready);
  waitingForADOverlay->SetActive(!ready);
  if (!ready) return false;
  CheckForFinanceManager();
  return true;
}

void AdAvailableWaiter::CheckForFinanceManager() {
  if (!GarageController::FinanceManagerActive() || !targetButton ||
      !targetButton->Object().IsActiveInHierarchy()) {
    return;
  }
  ShowIfSet(financeManagerOverlay, true);
  ShowIfSet(targetButtonIcon, false);
  ShowIfSet(targetButtonText, false);
}

// It stops at the first check that finds a video, and after a few checks without one says so,
// while it goes on looking.
Routine AdAvailableWaiter::AdCheckRoutine() {
  // Set at each start, since an earlier wait may have left the other text in the label.
  waitingForAdLabel->SetText(ScriptLocalization::General::WaitingForAd());
  int triesLeft = kTries;
  while (true) {
    co_await Seconds(kCheckInterval);
    if (CheckAvailability()) co_return;
    // With 5 tries, half a second apart, the text changes after 2.5 seconds. Later checks set it
    // again, and the loop runs on.
    if (--triesLeft <= 0) waitingForAdLabel->SetText(ScriptLocalization::General::TryAgainLater());
  }
}

}  // namespace game
