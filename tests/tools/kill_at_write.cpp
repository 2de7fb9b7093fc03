// Loaded into a program with LD_PRELOAD, this kills it at a chosen step of its file writes, so that
// a test can stop it at each of them in turn. It watches the steps that replace a file whole: each
// write and sync of a "*.tmp" file, and its rename over the file.
//
//   KILL_AT_WRITE_ARM=TEXT      counting starts at the first write whose bytes hold TEXT
//   KILL_AT_WRITE_STEP=N        the Nth step from there (the arming write is the first) never runs
//   KILL_AT_WRITE_AFTER_US=T    or: the program dies T microseconds after the arming write
//   KILL_AT_WRITE_TELL=1        each step is told on standard error: "step N: CALL FILE
//   +MICROSECONDS",
//                               the time since the arming write

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kMostFiles = 1024;
constexpr std::string_view kTemporary = ".tmp";

/// The names of the open "*.tmp" files by descriptor; empty for any other.
std::array<std::array<char, 64>, kMostFiles> watched{};
std::atomic<bool> armed = false;
std::atomic<int> steps = 0;
std::chrono::steady_clock::time_point armedAt;

template <class Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

const char* Setting(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

bool IsTemporary(const char* path) {
  const std::string_view text = path ? path : "";
  return text.size() > kTemporary.size() && text.ends_with(kTemporary);
}

const char* BaseName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}

void Watch(int descriptor, const char* path) {
  if (descriptor < 0 || descriptor >= kMostFiles) return;
  std::array<char, 64>& name = watched[descriptor];
  name[0] = '\0';
  if (IsTemporary(path)) std::snprintf(name.data(), name.size(), "%s", BaseName(path));
}

const char* WatchedName(int descriptor) {
  return descriptor >= 0 && descriptor < kMostFiles && watched[descriptor][0] != '\0'
             ? watched[descriptor].data()
             : nullptr;
}

void KillLater(long microseconds) {
  std::thread([microseconds] {
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
    kill(getpid(), SIGKILL);
  }).detach();
}

void Arm(const void* bytes, size_t count) {
  const char* text = Setting("KILL_AT_WRITE_ARM");
  if (!text || armed) return;
  const std::string_view written(static_cast<const char*>(bytes), count);
  if (written.find(text) == std::string_view::npos) return;
  armedAt = std::chrono::steady_clock::now();
  armed = true;
  if (const char* delay = Setting("KILL_AT_WRITE_AFTER_US")) KillLater(std::atol(delay));
}

/// Counts a step once armed, and ends the program before the one it is told to.
void Step(const char* call, const char* file) {
  if (!armed) return;
  const int step = ++steps;
  if (Setting("KILL_AT_WRITE_TELL")) {
    const auto since = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - armedAt);
    std::array<char, 160> line{};
    const int length = std::snprintf(line.data(), line.size(), "step %d: %s %s +%lld\n", step, call,
                                     file, static_cast<long long>(since.count()));
    static const auto write = Real<ssize_t (*)(int, const void*, size_t)>("write");
    write(STDERR_FILENO, line.data(), static_cast<size_t>(length));
  }
  const char* wanted = Setting("KILL_AT_WRITE_STEP");
  if (wanted && std::atoi(wanted) == step) kill(getpid(), SIGKILL);
}

int OpenWith(const char* name, const char* path, int flags, va_list rest) {
  const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(rest, mode_t) : 0;
  static const auto open = Real<int (*)(const char*, int, ...)>(name);
  const int descriptor = open(path, flags, mode);
  Watch(descriptor, path);
  return descriptor;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const int descriptor = OpenWith("open", path, flags, rest);
  va_end(rest);
  return descriptor;
}

int open64(const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const int descriptor = OpenWith("open64", path, flags, rest);
  va_end(rest);
  return descriptor;
}

int close(int descriptor) {
  Watch(descriptor, nullptr);
  static const auto close = Real<int (*)(int)>("close");
  return close(descriptor);
}

ssize_t write(int descriptor, const void* bytes, size_t count) {
  if (const char* file = WatchedName(descriptor)) {
    Arm(bytes, count);
    Step("write", file);
  }
  static const auto write = Real<ssize_t (*)(int, const void*, size_t)>("write");
  return write(descriptor, bytes, count);
}

int fsync(int descriptor) {
  if (const char* file = WatchedName(descriptor)) Step("sync", file);
  static const auto fsync = Real<int (*)(int)>("fsync");
  return fsync(descriptor);
}

int rename(const char* from, const char* to) {
  if (IsTemporary(from)) Step("rename", BaseName(to));
  static const auto rename = Real<int (*)(const char*, const char*)>("rename");
  return rename(from, to);
}

}  // extern "C"
