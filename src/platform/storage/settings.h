#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace platform {

class DataFolder;

/// settings.json cannot be used. The message says where it is wrong.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// How this installation is set up: the optional settings.json, which the game never writes.
class Settings {
 public:
  static Settings& Get();
  /// Throws `SettingsError` rather than go on with other servers or keys than were meant.
  static Settings Load(const DataFolder& folder);

  /// Makes this a debug build.
  bool IsDebug() const { return document["debug"] == true; }
  /// A server, a web page or a mailbox from "addresses".
  std::string Address(std::string_view name, std::string_view builtIn = {}) const;
  /// A key, salt or identifier from "keys".
  std::string Key(std::string_view name, std::string_view builtIn = {}) const;
  /// A tuning value from "remote", or null. The game reads these through `RemoteSettings`.
  const engine::Json& Remote(std::string_view name) const { return document[kRemote][name]; }

  /// Each holds for this run only.
  void SetDebug(bool on) { document.Set("debug", on); }
  void SetAddress(std::string_view name, std::string_view value) { Set(kAddresses, name, value); }
  void SetKey(std::string_view name, std::string_view value) { Set(kKeys, name, value); }
  void SetRemote(std::string_view name, engine::Json value) {
    Set(kRemote, name, std::move(value));
  }

 private:
  static constexpr std::string_view kAddresses = "addresses";
  static constexpr std::string_view kKeys = "keys";
  static constexpr std::string_view kRemote = "remote";

  static void Validate(std::string_view section, const engine::Json& value);

  void Set(std::string_view section, std::string_view name, engine::Json value);

  engine::Json document = engine::Json::Object();
};

}  // namespace platform
