/*
 * Binds the interface hub's fields and actions to its schema and drives its life from creation
 * through each frame. Creation claims the shared instance, finds the cameras and builds the
 * popups; each level load then finds the cameras again, because the hub outlasts the scenes. The
 * frame update records presses, handles Escape, and advances the camera glide and the held toasts.
 * The remaining methods switch the HUD parts, the counters and the loading overlay.
 */
#include "tycoon_ui/ui_controller.h"

#include <utility>

#include "engine/camera/touch_camera.h"
#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "framework/flow/game_controller.h"
#include "platform/device_info.h"
#include "tycoon_ui/hud/currency_counter_ui.h"
#include "tycoon_ui/hud/notification_ui.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/widgets/loading_overlay.h"
#include "tycoon_ui/widgets/text_fx.h"

namespace game {

void UIController::Describe(Schema<UIController>& schema) {
  schema.Required("baseUI", &UIController::baseUI);
  schema.Required("missionUI", &UIController::missionUI);
  schema.Required("resourceCountersUI", &UIController::resourceCountersUI);
  schema.Field("currencyCounters", &UIController::currencyCounters);
  schema.Required("popupContainer", &UIController::popupContainer);
  schema.Required("popups", &UIController::popups);
  schema.Required("toast", &UIController::toast);
  schema.Required("notificationContainer", &UIController::notificationContainer);
  schema.Field("screenNotificationContainer", &UIController::screenNotificationContainer);
  schema.Field("screenNotificationRoom", &UIController::screenNotificationRoom);
  schema.Required("notificationDefaultIcon", &UIController::notificationDefaultIcon);
  schema.Required("textFX", &UIController::textFX);
  schema.Required("loadingOverlay", &UIController::loadingOverlay);
  schema.Required("currencyIcons", &UIController::currencyIcons);
  schema.Field("glideClearTop", &UIController::glideClearTop);
  schema.Field("glideClearBottom", &UIController::glideClearBottom);
  schema.Field("glideMarkerHeight", &UIController::glideMarkerHeight);
  schema.Field("dialogueWaitsFor", &UIController::dialogueWaitsFor);
  // A lambda leaves the options at their default and drops the returned popup, so the action needs
  // only a type.
  schema.ActionWith<PopupType>("Popup", [](UIController& ui, PopupType type) { ui.Popup(type); });
  // Notify is overloaded; the lambda picks the form that the manager speaks.
  schema.ActionWith<std::string>(
      "Notify", [](UIController& ui, std::string text) { ui.Notify(std::move(text)); });
  schema.Action("HidePopups", &UIController::HidePopups);
  schema.Action("DismissAll", &UIController::DismissAll);
  schema.Action("OpenCarView", &UIController::OpenCarView);
  schema.Action("OpenLeaderboardView", &UIController::OpenLeaderboardView);
  schema.Action("OpenDailyMissionsView", &UIController::OpenDailyMissionsView);
  schema.Action("MoveCameraTo", &UIController::MoveCameraTo);
  schema.Action("MoveCameraToBus", &UIController::MoveCameraToBus);
}

void UIController::OnCreate() {
  // An object that fails to become the instance stops here, before it looks for cameras or builds
  // a popup.
  if (!BecomeInstance(*this, instance)) return;
  FindCameras();
  // Built now, a screen opens without a pause the first time.
  if (platform::DeviceInfo::Get().isBatchMode) return;
  for (const auto& [type, popup] : popups) popup.Get();
}

void UIController::OnEnable() {
  ListenWhileEnabled(GameController::OnLevelLoaded, &UIController::Initialize);
}

void UIController::Initialize() {
  // This comes before the lock below, which acts on the camera already held and searches only when
  // there is none.
  FindCameras();
  // A popup may have opened while the level loaded, before there was a camera to lock.
  if (!openPopups.empty()) DisableMobileTouchCamera();
  initialized = true;
}

void UIController::OnUpdate() {
  // Presses at 10.0 and 10.3 leave lastPress at 10.3 and pressBefore at 10.0. After the very first
  // press, pressBefore is still minus infinity.
  if (engine::Input::Get().WasPointerPressed())
    pressBefore = std::exchange(lastPress, Time::RealNow());
  if (engine::Input::Get().WasPressed(engine::Key::Escape)) GoBack();
  // While a target is set this locks the touch camera again every frame, so unlocking it midway
  // lasts only until the next update.
  GlideCamera();
  FadeHeldToasts();
}

void UIController::ShowTycoonUI() {
  for (const Ref<SceneObject>& part : {missionUI, baseUI, resourceCountersUI})
    part->SetActive(true);
}

void UIController::HideTycoonUI() {
  // ShowTycoonUI does not bring this pointer back.
  if (MissionController::instance) MissionController::instance->HideMissionPointer();
  for (const Ref<SceneObject>& part : {missionUI, baseUI, resourceCountersUI})
    part->SetActive(false);
}

void UIController::UpdateCurrencyCounters() {
  for (const Ref<CurrencyCounterUI>& counter : currencyCounters) {
    // Empty entries in the list are skipped.
    if (counter) counter->UpdateUI();
  }
}

void UIController::LoadingOverlayShow() { loadingOverlay->Show(); }

void UIController::LoadingOverlayHide() { loadingOverlay->Hide(); }

bool UIController::IsLoadingOverlayShowing() const {
  // With no overlay set the answer is false, whereas showing or hiding needs one.
  return loadingOverlay && loadingOverlay->IsShowing();
}

}  // namespace game
