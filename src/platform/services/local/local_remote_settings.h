#pragma once

#include "platform/faults.h"
#include "platform/services/remote_settings.h"
#include "platform/storage/settings.h"

namespace platform {

/// Stands in for a remote-settings service with the "remote" object of settings.json.
class LocalRemoteSettings : public RemoteSettings {
 public:
  LocalRemoteSettings(const Settings& settings, const Faults& faults)
      : settings(settings), faults(faults) {}

 private:
  std::optional<std::string> Find(std::string_view key) const override;

  const Settings& settings;
  const Faults& faults;
};

}  // namespace platform
