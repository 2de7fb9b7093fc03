#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The program's "key=value" arguments. The last of a repeated key counts.
namespace game::CommandLine {

/// Nothing for a key that was given without exactly one "=".
std::optional<std::string> GetString(std::string_view key,
                                     std::optional<std::string> defaultValue = std::nullopt);

int GetInt(std::string_view key, int defaultValue);

}  // namespace game::CommandLine
