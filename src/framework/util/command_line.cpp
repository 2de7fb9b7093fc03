/*
 * Finds "key=value" program arguments by scanning the platform's list afresh at each call.
 */
#include "framework/util/command_line.h"

#include "engine/core/number_text.h"
#include "engine/core/strings.h"
#include "platform/device_info.h"

namespace game::CommandLine {

std::optional<std::string> GetString(std::string_view key,
                                     std::optional<std::string> defaultValue) {
  std::optional<std::string> value = std::move(defaultValue);
  for (const std::string& argument : platform::DeviceInfo::Get().arguments) {
    const std::vector<std::string> parts = engine::Split(argument, '=');
    // The scan goes on after a match, so a later argument replaces an earlier one. A malformed
    // match clears even the default: "a=1" followed by "a" gives nothing.
    if (parts.front() == key) value = parts.size() == 2 ? std::optional(parts[1]) : std::nullopt;
  }
  return value;
}

int GetInt(std::string_view key, int defaultValue) {
  return engine::ParseInt(GetString(key).value_or("")).value_or(defaultValue);
}

}  // namespace game::CommandLine
