#pragma once

#include "framework/engine_names.h"
#include "tycoon_ui/hud/notification.h"

namespace game {

/// A toast: it slides in from the top, counts down, and leaves. `UIController::QuickNotify` queues
/// one.
class NotificationUI : public Component {
 public:
  static void Describe(Schema<NotificationUI>& schema);

  void OnUpdate() override;

  void Initialize(Notification value);
  void UpdateUI();
  void Show();
  /// Makes way for the next toast at once. Further calls do nothing.
  void Hide();

 private:
  Ref<UiRect> container;
  Ref<Text> title;
  Ref<Text> subtext;
  Ref<Image> icon;
  Ref<Slider> autoHideProgressBar;
  /// How far above its place it is out of sight.
  float hiddenY = 200;
  float showDuration = 0.3f;
  float hideDuration = 0.3f;
  float autoHideTime = 10;

  Notification notification;
  float autoHideCountdown = 0;
  bool isHiding = false;
};

}  // namespace game
