#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/faults.h"

namespace platform {

class FileDescriptor;

/// A file could not be read or written. The message names it and the reason.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The folder that holds all that the game keeps. Its files are named without a path, only the
/// user can read them, and every operation on them throws `FileError` when it fails.
class DataFolder {
 public:
  enum class Access {
    /// Creates the folder and locks it against a second copy of the game.
    Exclusive,
    /// Takes no lock and changes nothing: writes are dropped.
    ReadOnly,
  };

  static DataFolder& Get();
  /// `$PISTONPARK_HOME`, or else "pistonpark" in the user's data directory.
  static std::filesystem::path DefaultPath();

  /// Throws `FileError`, with one line for the player, when the folder is unusable or in use.
  DataFolder(std::filesystem::path path, Access access, const Faults& faults);
  ~DataFolder();

  const std::filesystem::path& Path() const { return path; }
  std::filesystem::path PathOf(std::string_view name) const { return path / name; }
  bool IsReadOnly() const { return access == Access::ReadOnly; }

  bool Exists(std::string_view name) const;
  /// 0 for a missing file.
  std::uintmax_t SizeOf(std::string_view name) const;
  /// Nothing for a missing file.
  std::optional<std::string> Read(std::string_view name) const;

  /// Replaces the file through a temporary one, a sync and a rename. Whatever fails, and whenever
  /// the power goes, the file holds all of its old text or all of the new.
  void Write(std::string_view name, std::string_view text);
  /// Adds to the end, with no such promise: for records whose loss does no harm.
  void Append(std::string_view name, std::string_view text);
  /// Replaces any file named `newName`.
  void Rename(std::string_view name, std::string_view newName);
  /// Moves a file that failed to load out of harm's way, to a name that is still free:
  /// "NAME.damaged", "NAME.damaged2" and so on. Returns that name.
  std::string SetAside(std::string_view name);
  /// Keeps `text`, which `name` held before it was mended, under the next such name. Returns it.
  std::string KeepAside(std::string_view name, std::string_view text);

 private:
  std::string FreeAsideName(std::string_view name) const;
  void CreateAndLock();
  void WriteAndSync(std::string_view name, const std::filesystem::path& file,
                    std::string_view text) const;
  void WriteAll(std::string_view name, const FileDescriptor& file, std::string_view text) const;
  /// Runs a system call unless a test makes its step fail; throws when either says no.
  void Do(FileStep step, std::string_view name, const std::function<bool()>& call) const;
  bool IsFaulty(FileStep step, std::string_view name) const;

  std::filesystem::path path;
  Access access;
  const Faults& faults;
  /// Open, and so locked, while the access is exclusive.
  std::unique_ptr<FileDescriptor> folder;
};

}  // namespace platform
