/*
 * Keeps the save in two files and falls back to the second when the first cannot be read. Loading
 * notes each unreadable file in `damaged`, and writing moves such a file aside before it puts
 * anything in its place. `text` follows the last successful load or write of the save. File errors
 * are caught and logged here, and callers see only an empty result or false.
 */
#include "framework/save/save_file.h"

#include "platform/storage/data_folder.h"

namespace game {

using platform::DataFolder;
using platform::FileError;

std::optional<GameState> SaveFile::Load() {
  if (std::optional<GameState> state = Load(kName)) return state;
  log::Error("Primary save file could not be loaded. Using backup");
  if (!DataFolder::Get().Exists(kBackupName)) {
    log::Error("Backup could not be restored as no backup exists.");
    return std::nullopt;
  }
  std::optional<GameState> state = Load(kBackupName);
  if (!state) {
    log::Error("The backup could not be loaded either.");
    return std::nullopt;
  }
  log::Info("Backup restored, loading backup gamestate.");
  // `text` now holds the backup's content, which repairs the primary file. The loaded state is
  // returned even if this write fails.
  Write(kName, text);
  return state;
}

std::optional<GameState> SaveFile::Load(std::string_view name) {
  try {
    std::optional<std::string> stored = DataFolder::Get().Read(name);
    // A file that does not exist is not damaged, so there is nothing to set aside.
    if (!stored) return std::nullopt;
    if (std::optional<GameState> state = GameState::FromText(*stored)) {
      text = std::move(*stored);
      return state;
    }
  } catch (const FileError& error) {
    log::Error("{}", error.what());
  }
  // Reached both by a text that does not parse and by a read error. The set stores views, so
  // `name` must outlive it, as the two constants do.
  damaged.insert(name);
  SetAsideIfDamaged(name);
  return std::nullopt;
}

void SaveFile::KeepAsLoaded() {
  if (DataFolder::Get().IsReadOnly()) return;
  try {
    log::Warning("The save as it was is kept as {}.", DataFolder::Get().KeepAside(kName, text));
  } catch (const FileError& error) {
    log::Error("{}", error.what());
  }
}

bool SaveFile::Write(const GameState& state) {
  std::string newText = state.ToText();
  if (!Write(kName, newText)) return false;
  text = std::move(newText);
  // Comes second, so that a failed primary write leaves the backup at the last good save. Its own
  // failure is logged but does not make the save count as failed.
  Write(kBackupName, text);
  return true;
}

bool SaveFile::Write(std::string_view name, std::string_view newText) {
  if (!SetAsideIfDamaged(name)) return false;
  try {
    DataFolder::Get().Write(name, newText);
    return true;
  } catch (const FileError& error) {
    log::Error("{}", error.what());
    return false;
  }
}

bool SaveFile::SetAsideIfDamaged(std::string_view name) {
  if (!damaged.contains(name) || DataFolder::Get().IsReadOnly()) return true;
  try {
    log::Warning("The damaged {} is kept as {}.", name, DataFolder::Get().SetAside(name));
    // Forgotten only after the move succeeded; otherwise the next write tries again, and is
    // refused if the move fails once more.
    damaged.erase(name);
    return true;
  } catch (const FileError& error) {
    log::Error("{}", error.what());
    return false;
  }
}

}  // namespace game
