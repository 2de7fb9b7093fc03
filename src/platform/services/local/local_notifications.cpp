#include "platform/services/local/local_notifications.h"

#include "engine/core/log.h"

namespace platform {

namespace log = engine::log;

void LocalNotifications::Initialize(const NotificationChannel& channel) {
  isInitialized = true;
  log::Info("Notifications (log only): channel \"{}\" registered", channel.id);
}

bool LocalNotifications::Schedule(const LocalNotification& notification) {
  if (!isInitialized || faults.notifications) {
    log::Warning("Notifications (log only): \"{}\" was refused", notification.title);
    return false;
  }
  scheduled.push_back(notification);
  log::Info("Notifications (log only): \"{}\" scheduled for {}", notification.title,
            notification.deliveryTime.ToText());
  return true;
}

void LocalNotifications::CancelAll() {
  scheduled.clear();
  log::Info("Notifications (log only): all cancelled");
}

}  // namespace platform
