#pragma once

#include <span>
#include <string>

#include "engine/core/date_time.h"

namespace platform {

/// A kind of notification that the player can switch off in the system's settings.
struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  bool showsBadge = true;
  bool showsLights = false;
  bool vibrates = true;
  bool isHighPriority = false;
  bool popsUp = true;
  bool isPublicOnLockScreen = true;
};

struct LocalNotification {
  std::string title;
  std::string body;
  std::string smallIcon;
  std::string largeIcon;
  /// Local time.
  engine::DateTime deliveryTime;
};

/// Reminders that the system shows while the game is closed.
class NotificationService {
 public:
  static NotificationService& Get();
  virtual ~NotificationService() = default;

  virtual void Initialize(const NotificationChannel& channel) = 0;
  virtual bool IsInitialized() const = 0;
  /// False when the system refuses, as it does before `Initialize`.
  virtual bool Schedule(const LocalNotification& notification) = 0;
  virtual void CancelAll() = 0;
  virtual std::span<const LocalNotification> Scheduled() const = 0;
};

}  // namespace platform
