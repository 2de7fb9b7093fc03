#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "platform/storage/json_file.h"

namespace platform {

/// Small values kept by key in prefs.json. Changes reach the disk together at the end of their
/// frame. A key that is missing, or holds another kind of value, reads as the fallback.
class Preferences {
 public:
  static Preferences& Get();

  explicit Preferences(DataFolder& folder);
  ~Preferences() { Save(); }

  bool Has(std::string_view key) const { return values.Contains(key); }
  bool HasString(std::string_view key) const { return values[key].IsString(); }
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;

  void SetString(std::string_view key, std::string_view value) { Set(key, value); }
  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void Delete(std::string_view key);
  void DeleteAll();
  /// Moves a value that cannot be used, as it is, to the first free key of "KEY.corrupt",
  /// "KEY.corrupt2" and so on, and returns that key.
  std::string SetAside(std::string_view key);

  /// Writes now. False when that failed; the values are kept for the next try.
  bool Save();
  /// Saves what has changed since the last call. A full disk is so not tried anew in every frame.
  void EndFrame();

 private:
  void Set(std::string_view key, engine::Json value);
  void NoteChange();

  JsonFile file;
  engine::Json values;
  bool isSaved = true;
  bool changedInThisFrame = false;
};

}  // namespace platform
