#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Tuning values that can change without a new build. Each is read with its built-in default,
/// which holds when the value is unset or not of the kind asked for.
class RemoteSettings {
 public:
  static RemoteSettings& Get();
  virtual ~RemoteSettings() = default;

  bool GetBool(std::string_view key, bool builtIn) const;
  int GetInt(std::string_view key, int builtIn) const;
  float GetFloat(std::string_view key, float builtIn) const;
  double GetDouble(std::string_view key, double builtIn) const;
  std::string GetString(std::string_view key, std::string_view builtIn = {}) const;

 private:
  /// The value as text.
  virtual std::optional<std::string> Find(std::string_view key) const = 0;
};

}  // namespace platform
