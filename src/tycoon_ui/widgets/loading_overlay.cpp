/*
 * Shows a loading screen with the app version and the loading progress, and takes it away with a
 * pause followed by a slide. Whether it is showing is read from the overlay object's active flag,
 * with no separate state. Show and Hide both cancel a hide in progress before they act.
 */
#include "tycoon_ui/widgets/loading_overlay.h"

#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "framework/flow/game_controller.h"
#include "platform/device_info.h"

namespace game {

namespace {

constexpr float kLingerSeconds = 1;
constexpr float kSlideSeconds = 1;
constexpr Vec2 kOffScreen{-2000, 0};

}  // namespace

void LoadingOverlay::Describe(Schema<LoadingOverlay>& schema) {
  schema.Required("overlay", &LoadingOverlay::overlay);
  schema.Required("version", &LoadingOverlay::version);
  schema.Field("progressBar", &LoadingOverlay::progressBar);
}

void LoadingOverlay::OnCreate() { overlay->Object().SetActive(false); }

void LoadingOverlay::OnUpdate() {
  if (!IsShowing() || !progressBar) return;
  progressBar->SetValue(GameController::instance->GetLoadingProgress());
}

bool LoadingOverlay::IsShowing() const { return overlay->Object().IsActive(); }

void LoadingOverlay::Show() {
  log::Info("Showing overlay");
  // Must come first, or a hide still under way would slide the overlay out and deactivate it
  // again.
  CancelHiding();
  overlay->Object().SetActive(true);
  // An earlier hide leaves the overlay at its off-screen offset, so it has to be moved back.
  overlay->SetOffset(Vec2(0));
  version->SetText("V." + platform::DeviceInfo::Get().appVersion);
}

void LoadingOverlay::Hide() {
  log::Info("Hiding overlay");
  CancelHiding();
  if (IsShowing()) StartRoutine(HideAfterTime(kLingerSeconds));
}

// In real time, or a pause would leave it over the popup that ends the pause.
Routine LoadingOverlay::HideAfterTime(float seconds) {
  log::Info("Hiding overlay 2");
  co_await RealSeconds(seconds);
  co_await tween::Slide(overlay, kOffScreen, kSlideSeconds).Unscaled();
  // Only now does IsShowing turn false; during the wait and the slide the overlay still counts as
  // showing.
  overlay->Object().SetActive(false);
  log::Info("Hiding overlay 3");
}

void LoadingOverlay::CancelHiding() {
  StopAllRoutines();
  tween::KillAll(overlay);
}

}  // namespace game
