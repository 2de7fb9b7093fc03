/*
 * Carries one toast from its data to its own destruction. `Initialize` stores the message and
 * fills the countdown, `UpdateUI` writes it to the widgets and `Show` slides it in. `OnUpdate`
 * then runs the time down and calls `Hide`. `Initialize` has to come before the first update,
 * since a countdown still at 0 would hide the toast at once.
 */
#include "tycoon_ui/hud/notification_ui.h"

#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/render/screen.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "tycoon_ui/ui_controller.h"

namespace game {

void NotificationUI::Describe(Schema<NotificationUI>& schema) {
  schema.Required("container", &NotificationUI::container);
  schema.Required("title", &NotificationUI::title);
  schema.Required("subtext", &NotificationUI::subtext);
  schema.Required("icon", &NotificationUI::icon);
  schema.Required("autoHideProgressBar", &NotificationUI::autoHideProgressBar);
  schema.Field("hiddenY", &NotificationUI::hiddenY);
  schema.Field("showDuration", &NotificationUI::showDuration);
  schema.Field("hideDuration", &NotificationUI::hideDuration);
  schema.Field("autoHideTime", &NotificationUI::autoHideTime);
  schema.Action("Hide", &NotificationUI::Hide);
}

void NotificationUI::Initialize(Notification value) {
  notification = std::move(value);
  autoHideCountdown = autoHideTime;
}

void NotificationUI::UpdateUI() {
  title->SetText(notification.title);
  subtext->SetText(notification.subtitle);
  icon->sprite = notification.icon;
}

void NotificationUI::Show() {
  icon->color.a = 0;
  tween::Fade(icon, 1, showDuration);
  container->SetOffset({0, hiddenY});
  // Offsets grow upwards, so a top inset of 44 rests the toast at -44, clear of the notch.
  const float belowNotch = -engine::Screen::Get().safeAreaInsets.top;
  tween::Slide(container, {0, belowNotch}, showDuration).Ease(Ease::OutQuad);
}

void NotificationUI::OnUpdate() {
  // A held toast keeps its remaining time, and its bar stands still.
  if (!notification.overScreens && UIController::instance->AreToastsHeld()) return;
  autoHideCountdown -= Time::Delta();
  autoHideProgressBar->SetValue(autoHideCountdown / autoHideTime);
  if (autoHideCountdown <= 0) Hide();
}

void NotificationUI::Hide() {
  // The countdown stays below zero during the slide out, so `OnUpdate` calls this again each
  // frame.
  if (std::exchange(isHiding, true)) return;
  UIController::instance->HideNotification();

  const Ref<SceneObject> toast = Object();
  tween::PunchScale(toast, Vec3(0.1f), 0.2f, 1, 0.3f);
  tween::Fade(icon, 0, 0.1f);
  tween::Slide(container, {0, hiddenY}, hideDuration).Ease(Ease::InQuad).OnComplete([toast] {
    toast->Destroy();
  });
}

}  // namespace game
