#include <algorithm>

#include "engine/ui/fade_group.h"
#include "online/menus/menu_manager.h"
#include "tycoon_ui/hud/notification_ui.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/ui_controller.h"
#include "tycoon_ui/widgets/text_fx.h"

namespace game {
namespace {

constexpr float kToastFadeSeconds = 0.15f;

}  // namespace

void UIController::QuickNotify(std::string title, std::string subtitle, Sprite icon) {
  Enqueue({std::move(title), std::move(subtitle), std::move(icon)});
}

void UIController::ScreenNotify(std::string title, std::string subtitle, Sprite icon) {
  Enqueue({std::move(title), std::move(subtitle), std::move(icon), true});
}

void UIController::Enqueue(Notification notification) {
  // A toast of the first minutes, such as the idle cash received, is shown like any other: it lies
  // under the opening dialogue and leaves it in reach.
  if (!notification.icon) notification.icon = notificationDefaultIcon;
  notificationQueue.push_back(std::move(notification));
  NextNotification();
}

void UIController::NextNotification() {
  if (notificationActive || notificationQueue.empty()) return;
  log::Info("Showing notification");
  notificationActive = true;
  Notification next = std::move(notificationQueue.front());
  notificationQueue.pop_front();
  // A notice of a screen that has closed meanwhile is news of the city like any other. The online
  // menu is a screen too: a toast at its head would cover its page's title.
  const Ref<MenuManager> menu = MenuManager::Instance;
  next.overScreens = screenNotificationContainer &&
                     ((next.overScreens && AreToastsHeld()) || (menu && menu->IsShown()));
  const bool overScreens = next.overScreens;
  const Ref<NotificationUI> shown =
      Instantiate(toast, overScreens ? screenNotificationContainer : notificationContainer);
  shown->Initialize(std::move(next));
  shown->UpdateUI();
  shown->Show();
  if (overScreens) MakeRoomForScreenToast();
}

void UIController::MakeRoomForScreenToast() {
  if (!screenNotificationRoom || openPopups.empty()) return;
  const Ref<SceneObject> frame = openPopups.back()->Object().Find("Content/Frame");
  if (frame) shownScreenNotificationRoom = Instantiate(screenNotificationRoom, frame);
}

void UIController::HideNotification() {
  notificationActive = false;
  if (shownScreenNotificationRoom) shownScreenNotificationRoom->Destroy();
  shownScreenNotificationRoom = nullptr;
  NextNotification();
}

bool UIController::AreToastsHeld() const {
  return std::ranges::any_of(openPopups, [](const Ref<UIPopup>& popup) {
    return popup && !popup->IsHiding() && popup->type != PopupType::CharacterDialogue;
  });
}

void UIController::FadeHeldToasts() {
  const Ref<engine::FadeGroup> fade = notificationContainer->GetComponent<engine::FadeGroup>();
  if (!fade) return;
  const float shown = AreToastsHeld() ? 0.0f : 1.0f;
  fade->alpha = engine::MoveTowards(fade->alpha, shown, Time::UnscaledDelta() / kToastFadeSeconds);
  fade->catchesPointer = fade->alpha > 0;
}

void UIController::DropNotifications() {
  notificationQueue.clear();
  for (const Ref<NotificationUI>& shown :
       notificationContainer->GetComponentsInChildren<NotificationUI>())
    shown->Hide();
}

void UIController::TextFX(std::string text, Vec3 position) {
  StartRoutine(CreateTextFX(std::move(text), position));
}

Routine UIController::CreateTextFX(std::string text, Vec3 position) {
  co_await EndOfFrame();
  co_await EndOfFrame();
  Instantiate(textFX, position, Quat())->SetText(std::move(text));
}

}  // namespace game
