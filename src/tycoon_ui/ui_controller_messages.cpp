#include "online/menus/menu_manager.h"
#include "tycoon_ui/hud/notification_ui.h"
#include "tycoon_ui/ui_controller.h"
#include "tycoon_ui/widgets/text_fx.h"

namespace game {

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
  // The online menu is a screen too: a toast at its head would cover its page's title.
  const Ref<MenuManager> menu = MenuManager::Instance;
  const bool overScreens = (notificationQueue.front().overScreens || (menu && menu->IsShown())) &&
                           screenNotificationContainer;
  const Ref<NotificationUI> shown =
      Instantiate(toast, overScreens ? screenNotificationContainer : notificationContainer);
  shown->Initialize(std::move(notificationQueue.front()));
  notificationQueue.pop_front();
  shown->UpdateUI();
  shown->Show();
}

void UIController::HideNotification() {
  notificationActive = false;
  NextNotification();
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
