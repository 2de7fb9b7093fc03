#pragma once

#include "framework/engine_names.h"

namespace game {

enum class NotificationEnumType { Coins, Gems, RacingPoints, LeaguePoints };

/// Has the manager say a message, such as what a currency is for.
class NotifiyTrigger : public Component {
 public:
  static void Describe(Schema<NotifiyTrigger>& schema);

  void FireNotification();
  /// Opens the upgrades that league points buy.
  void Redirect();

 private:
  NotificationEnumType notificationType = NotificationEnumType::Coins;
  /// For league points: the dialogue's button leads on to `Redirect`.
  bool redirect = false;
  Term translatedMessage;
};

}  // namespace game
