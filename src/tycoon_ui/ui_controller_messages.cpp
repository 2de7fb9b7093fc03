#include "tycoon_ui/ui_controller.h"
#include "tycoon_ui/widgets/text_fx.h"

namespace game {

void UIController::QuickNotify(std::string, std::string, Sprite) {
  // TODO(NotificationUI): queue the toast.
  NextNotification();
}

void UIController::NextNotification() {}

void UIController::HideNotification() {
  notificationActive = false;
  NextNotification();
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
