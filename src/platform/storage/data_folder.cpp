/*
 * Reads and writes the game's files in one folder, which an exclusive instance creates and locks
 * before any other use. System calls mostly go through `Do`, which lets the injected faults make a
 * chosen step fail and turns a failure into a `FileError`. `Write` builds a complete temporary
 * file before it replaces the real one, while `Append` writes in place. With read-only access, the
 * changing operations return before they touch the disk.
 */
#include "platform/storage/data_folder.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include "platform/storage/file_descriptor.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kUserOnly = 0600;

std::string_view VerbFor(FileStep step) {
  switch (step) {
    case FileStep::Read:
      return "read";
    case FileStep::Create:
      return "create";
    case FileStep::Write:
      return "write";
    case FileStep::Rename:
      return "rename";
    case FileStep::Sync:
    case FileStep::SyncFolder:
      return "sync";
  }
  return {};
}

[[noreturn]] void Fail(FileStep step, std::string_view name, int error) {
  throw FileError(
      fmt::format("Cannot {} {}: {}", VerbFor(step), name, std::generic_category().message(error)));
}

std::optional<fs::path> PathFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  // A variable that is set but empty counts as unset.
  return value && *value ? std::optional<fs::path>(value) : std::nullopt;
}

FileDescriptor OpenForWriting(const fs::path& file, int flags) {
  return FileDescriptor(open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, kUserOnly));
}

}  // namespace

fs::path DataFolder::DefaultPath() {
  // This folder is used as it is, with nothing appended.
  if (const auto home = PathFromEnvironment("PISTONPARK_HOME")) return *home;
  // With only HOME=/h set, the result is /h/.local/share/pistonpark. With no variable set, the
  // path starts at the working directory.
  const fs::path fallback = PathFromEnvironment("HOME").value_or(".") / ".local/share";
  return PathFromEnvironment("XDG_DATA_HOME").value_or(fallback) / "pistonpark";
}

// `faults` is kept by reference and must outlive this object.
DataFolder::DataFolder(fs::path path, Access access, const Faults& faults)
    : path(std::move(path)), access(access), faults(faults) {
  if (!IsReadOnly()) CreateAndLock();
}

// Defined here because the header only declares `FileDescriptor`, and the unique_ptr needs the
// whole type to delete it.
DataFolder::~DataFolder() = default;

// The lock is on the open folder itself, so it ends with the process, however that ends.
void DataFolder::CreateAndLock() {
  std::error_code error;
  // `create_directories` returns true only if it made the folder, so one that was already there
  // keeps its permissions.
  if (fs::create_directories(path, error)) fs::permissions(path, fs::perms::owner_all, error);
  // O_CLOEXEC keeps a program started by the game from inheriting the descriptor, and with it the
  // lock.
  folder = std::make_unique<FileDescriptor>(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder->IsOpen() || ::access(path.c_str(), W_OK) != 0) {
    // An earlier error from creating the folder is the likelier cause, so it is not replaced by
    // errno.
    if (!error) error.assign(errno, std::generic_category());
    throw FileError(
        fmt::format("Cannot use the data folder {}: {}", path.string(), error.message()));
  }
  // LOCK_NB makes a second copy fail at once instead of waiting. Only EWOULDBLOCK means that
  // another holder exists; after other errors the game goes on without the lock.
  if (flock(folder->Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw FileError(
        fmt::format("Piston Park is already running on the data folder {}", path.string()));
  }
}

bool DataFolder::Exists(std::string_view name) const {
  std::error_code ignored;
  // Does not follow links, so a link to a missing file still counts as a taken name.
  return fs::exists(fs::symlink_status(PathOf(name), ignored));
}

std::uintmax_t DataFolder::SizeOf(std::string_view name) const {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(PathOf(name), error);
  return error ? 0 : size;
}

std::optional<std::string> DataFolder::Read(std::string_view name) const {
  // Tells a missing file, which gives nothing, from one that cannot be opened, which throws.
  if (!Exists(name)) return std::nullopt;
  const FileDescriptor file(open(PathOf(name).c_str(), O_RDONLY | O_CLOEXEC));
  Do(FileStep::Read, name, [&] { return file.IsOpen(); });

  std::string text;
  std::array<char, 16384> chunk;
  // Zero is the end of the file. A read that a signal interrupted returns -1 with EINTR and is
  // simply repeated.
  while (const ssize_t count = read(file.Number(), chunk.data(), chunk.size())) {
    if (count < 0 && errno != EINTR) Fail(FileStep::Read, name, errno);
    if (count > 0) text.append(chunk.data(), count);
  }
  return text;
}

void DataFolder::Write(std::string_view name, std::string_view text) {
  if (IsReadOnly()) return;
  // In the same folder, and so on the same file system, as the rename needs to replace the file in
  // one step.
  const fs::path temporary = PathOf(name) += ".tmp";
  try {
    // The text must be on the disk before the rename. Otherwise a power cut could leave the name
    // pointing at an incomplete file. If the folder's sync fails after the rename, this throws
    // although the new text is already in place.
    WriteAndSync(name, temporary, text);
    Do(FileStep::Rename, name,
       [&] { return rename(temporary.c_str(), PathOf(name).c_str()) == 0; });
  } catch (const FileError&) {
    unlink(temporary.c_str());
    throw;
  }
  // Some file systems cannot sync a folder, and say so with EINVAL.
  Do(FileStep::SyncFolder, name, [&] { return fsync(folder->Number()) == 0 || errno == EINVAL; });
}

void DataFolder::Append(std::string_view name, std::string_view text) {
  if (IsReadOnly()) return;
  const FileDescriptor file = OpenForWriting(PathOf(name), O_APPEND);
  Do(FileStep::Create, name, [&] { return file.IsOpen(); });
  WriteAll(name, file, text);
}

void DataFolder::Rename(std::string_view name, std::string_view newName) {
  if (IsReadOnly()) return;
  Do(FileStep::Rename, name,
     [&] { return rename(PathOf(name).c_str(), PathOf(newName).c_str()) == 0; });
}

std::string DataFolder::SetAside(std::string_view name) {
  std::string newName = FreeAsideName(name);
  Rename(name, newName);
  return newName;
}

std::string DataFolder::KeepAside(std::string_view name, std::string_view text) {
  std::string newName = FreeAsideName(name);
  Write(newName, text);
  return newName;
}

// Rename and write both replace an existing file, so a taken name would cost an earlier damaged
// copy.
std::string DataFolder::FreeAsideName(std::string_view name) const {
  std::string newName = fmt::format("{}.damaged", name);
  for (int number = 2; Exists(newName); ++number) {
    newName = fmt::format("{}.damaged{}", name, number);
  }
  return newName;
}

void DataFolder::WriteAndSync(std::string_view name, const fs::path& file,
                              std::string_view text) const {
  // O_TRUNC clears what an interrupted write may have left in the temporary file.
  const FileDescriptor opened = OpenForWriting(file, O_TRUNC);
  Do(FileStep::Create, name, [&] { return opened.IsOpen(); });
  WriteAll(name, opened, text);
  Do(FileStep::Sync, name, [&] { return fsync(opened.Number()) == 0; });
}

void DataFolder::WriteAll(std::string_view name, const FileDescriptor& file,
                          std::string_view text) const {
  // This fault imitates a disk that fills up midway: of 10 bytes, 5 are written, and then ENOSPC
  // is reported.
  const bool diskFillsUp = IsFaulty(FileStep::Write, name);
  if (diskFillsUp) text = text.substr(0, text.size() / 2);
  while (!text.empty()) {
    const ssize_t count = write(file.Number(), text.data(), text.size());
    if (count < 0 && errno != EINTR) Fail(FileStep::Write, name, errno);
    // The system may take fewer bytes than offered; the loop goes on with the rest.
    if (count > 0) text.remove_prefix(count);
  }
  if (diskFillsUp) Fail(FileStep::Write, name, ENOSPC);
}

void DataFolder::Do(FileStep step, std::string_view name, const std::function<bool()>& call) const {
  // A fault comes before the call, which is then not made. Where the file was opened beforehand,
  // it is closed again as the exception passes.
  if (IsFaulty(step, name)) Fail(step, name, EIO);
  if (!call()) Fail(step, name, errno);
}

bool DataFolder::IsFaulty(FileStep step, std::string_view name) const {
  // An empty function means that no faults are injected.
  return faults.file && faults.file(step, name);
}

}  // namespace platform
