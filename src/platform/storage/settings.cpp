/*
 * Reads the settings into one JSON document, checks it section by section, and answers lookups
 * from it with the caller's built-in text as fallback. The first bad entry makes the whole load
 * fail. Later changes go through `Set` into the same document, without another validation.
 */
#include "platform/storage/settings.h"

#include <fmt/format.h>

#include "platform/storage/data_folder.h"

namespace platform {
namespace {

using engine::Json;

constexpr std::string_view kFileName = "settings.json";

void Require(bool condition, std::string_view name, std::string_view complaint) {
  if (!condition) throw SettingsError(fmt::format("\"{}\" {}", name, complaint));
}

// An empty text is still a text, so it wins over the fallback; only a value of another type gives
// way.
std::string TextOr(const Json& value, std::string_view fallback) {
  return value.IsString() ? value.AsString() : std::string(fallback);
}

}  // namespace

Settings Settings::Load(const DataFolder& folder) {
  try {
    Settings settings;
    // When the read yields nothing, an empty object stands in, so there is nothing to validate and
    // lookups fall back.
    settings.document = Json::Parse(folder.Read(kFileName).value_or("{}"), Json::Syntax::Authored);
    for (const auto& [section, value] : settings.document.AsObject()) Validate(section, value);
    return settings;
  } catch (const std::runtime_error& error) {
    // A `SettingsError` from `Validate` is a `runtime_error` too, so it also passes through here
    // and gains the path.
    throw SettingsError(fmt::format("{}: {}", folder.PathOf(kFileName).string(), error.what()));
  }
}

void Settings::Validate(std::string_view section, const Json& value) {
  if (section == "debug") return Require(value.IsBool(), section, "must be true or false");
  Require(section == kAddresses || section == kKeys || section == kRemote, section,
          "is unknown; there are addresses, keys, debug and remote");
  Require(value.IsObject(), section, "must be an object");
  // Values under "remote" may have any type, so the check for texts below must not reach them.
  if (section == kRemote) return;
  for (const auto& [name, text] : value.AsObject())
    Require(text.IsString(), name, "must be a text");
}

std::string Settings::Address(std::string_view name, std::string_view builtIn) const {
  return TextOr(document[kAddresses][name], builtIn);
}

std::string Settings::Key(std::string_view name, std::string_view builtIn) const {
  return TextOr(document[kKeys][name], builtIn);
}

void Settings::Set(std::string_view section, std::string_view name, Json value) {
  // The section has to exist before the result of `Find` is dereferenced.
  if (!document.Contains(section)) document.Set(section, Json::Object());
  document.Find(section)->Set(name, std::move(value));
}

}  // namespace platform
