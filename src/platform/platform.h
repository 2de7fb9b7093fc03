#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/event.h"
#include "platform/crypto/guid.h"
#include "platform/device_info.h"
#include "platform/faults.h"
#include "platform/http/http_client.h"
#include "platform/services/local/local_analytics.h"
#include "platform/services/local/local_haptics.h"
#include "platform/services/local/local_key_storage.h"
#include "platform/services/local/local_link_opener.h"
#include "platform/services/local/local_notifications.h"
#include "platform/services/local/local_remote_settings.h"
#include "platform/services/local/local_review.h"
#include "platform/services/local/local_rewarded_ads.h"
#include "platform/services/local/local_store.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/log_file.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"

namespace platform {

/// The device and the outside services of one run. It is the first service to be
/// provided, and so the last to go. The game reaches each piece through that piece's own `Get()`.
class Platform {
 public:
  struct Options {
    std::filesystem::path dataFolder;
    /// In batch mode the data folder is only read.
    DeviceInfo device = DeviceInfo::Detect();
    /// Somebody sits at the machine, so links really open.
    bool hasDesktop = false;
    /// Set on the virtual clock, where a run must repeat exactly: GUIDs follow from it, and each
    /// frame waits for the replies to its web requests.
    std::optional<std::uint64_t> lockstepSeed;
  };

  static Platform& Get();

  /// Throws `FileError` or `SettingsError`, with one line for the player.
  Platform(const Options& options, const engine::WallClock& clock, const Faults& faults);

  bool IsLockstep() const { return lockstepRandom.has_value(); }
  Guid NewGuid();

  DeviceInfo device;
  DataFolder folder;
  LogFile logFile;
  Settings settings;
  Preferences preferences;
  HttpClient http;

  LocalRemoteSettings remoteSettings;
  LocalAnalytics analytics;
  LocalNotifications notifications;
  LocalReview review;
  LocalHaptics haptics;
  LocalKeyStorage keyStorage;
  LocalLinkOpener links;
  LocalRewardedAds ads;
  LocalStore store;

 private:
  void BeginFrame();
  void EndFrame();

  std::optional<engine::Random> lockstepRandom;
  engine::Subscription frameBegins;
  engine::Subscription frameEnds;
};

}  // namespace platform
