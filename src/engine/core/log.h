#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

/// The log: plain sentences to the terminal and to a size-bounded file. Safe from any thread.
namespace engine::log {

enum class Level {
  Info,
  Warning,
  /// A failure that the game expects and handles: an unreadable save, a refused request.
  Error,
  /// A defect in code or content: an exception in a hook, a missing asset or term. Fails any test.
  EngineError,
};

struct Line {
  Level level;
  std::string text;
};

void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void EngineError(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::EngineError, fmt::format(format, std::forward<Args>(args)...));
}

/// Lines below this level are left out of the terminal (standard error).
void SetTerminalLevel(Level level);

/// Also writes to `file` from now on. A full file becomes the one older copy and starts afresh.
void OpenFile(const std::filesystem::path& file);
void CloseFile();

/// Collects the lines of at least one level that are logged while it lives.
class Recorder {
 public:
  explicit Recorder(Level lowest = Level::Info);
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  std::vector<Line> Lines() const;
  bool Contains(std::string_view text) const;
  /// Hands over the texts recorded so far and forgets them.
  std::vector<std::string> Take();

 private:
  friend void Write(Level level, std::string_view text);

  Level lowest;
  std::vector<Line> lines;
};

}  // namespace engine::log
