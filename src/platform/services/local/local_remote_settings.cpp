#include "platform/services/local/local_remote_settings.h"

#include "engine/core/number_text.h"

namespace platform {

std::optional<std::string> LocalRemoteSettings::Find(std::string_view key) const {
  const engine::Json& value = settings.Remote(key);
  if (faults.remoteSettings || value.IsNull()) return std::nullopt;
  if (value.IsString()) return value.AsString();
  // Written this way, 3.0 also reads as an integer.
  if (value.IsNumber()) return engine::ToExactText(value.AsDouble());
  return value.Dump();
}

}  // namespace platform
