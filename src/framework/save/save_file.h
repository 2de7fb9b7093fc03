#pragma once

#include <set>

#include "framework/save/game_state.h"

namespace game {

/// The save file and its backup. Whatever fails, one of them holds a complete save, and a file that
/// failed to load is never overwritten.
class SaveFile {
 public:
  static constexpr std::string_view kName = "SaveData.json";
  static constexpr std::string_view kBackupName = "SaveData.json.bak";

  /// The save, or else its backup, or else nothing.
  std::optional<GameState> Load();
  /// Logs a failure. The backup follows only when the save itself was written.
  bool Write(const GameState& state);

  /// Keeps the text that was loaded beside the file, before a mended record replaces it.
  void KeepAsLoaded();

  /// The text that was last loaded or written.
  const std::string& Text() const { return text; }

 private:
  std::optional<GameState> Load(std::string_view name);
  bool Write(std::string_view name, std::string_view newText);
  /// True when `name` is free to be written.
  bool SetAsideIfDamaged(std::string_view name);

  std::string text;
  std::set<std::string_view> damaged;
};

}  // namespace game
