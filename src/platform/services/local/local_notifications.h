#pragma once

#include <vector>

#include "platform/faults.h"
#include "platform/services/notification_service.h"

namespace platform {

/// Stands in for the system's notifications: they are recorded in the log and never shown.
class LocalNotifications : public NotificationService {
 public:
  explicit LocalNotifications(const Faults& faults) : faults(faults) {}

  void Initialize(const NotificationChannel& channel) override;
  bool IsInitialized() const override { return isInitialized; }
  bool Schedule(const LocalNotification& notification) override;
  void CancelAll() override;
  std::span<const LocalNotification> Scheduled() const override { return scheduled; }

 private:
  const Faults& faults;
  bool isInitialized = false;
  std::vector<LocalNotification> scheduled;
};

}  // namespace platform
