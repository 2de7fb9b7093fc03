#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"

namespace kestrova {

/// Preferences whose values are enciphered with a key from the device's protected storage.
class SecurePrefs {
 public:
  /// Takes the key stored under `keyName`, or else derives one from `rawKey`, if that is given.
  explicit SecurePrefs(std::string keyName, std::string_view rawKey = {});

  /// What was written with the old key can no longer be read.
  void UpdateKey(std::string_view rawKey);
  /// Deletes the stored key. This object keeps its copy.
  void Clear();
  void DeleteKey(std::string_view key);

  /// These throw `std::logic_error` without a key.
  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetBool(std::string_view key, bool value);

  /// Whatever is missing or cannot be read gives the default.
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  int GetInt(std::string_view key, int defaultValue) const;
  float GetFloat(std::string_view key, float defaultValue) const;
  bool GetBool(std::string_view key, bool defaultValue) const;

 private:
  std::optional<std::string> Decrypt(std::string_view key) const;

  std::string m_keyName;
  engine::Bytes m_key;
};

}  // namespace kestrova
