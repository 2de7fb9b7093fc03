/*
 * Sends each line to the terminal, to a file if one is open, and to the live recorders whose level
 * it reaches. All of them hang off one object made on first use, and its mutex guards the file,
 * the recorder list and the recorders' own lines. The mutex is not recursive, so nothing may log
 * while holding it.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine::log {
namespace {

// 1 MiB; with the one older copy, the log takes about twice that on disk.
constexpr size_t kMaxFileBytes = 1 << 20;
constexpr size_t kOlderFiles = 1;

spdlog::level::level_enum ToLibrary(Level level) {
  // Indexed by the value of `Level`, so the order must match the enum.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err, spdlog::level::critical};
  return kLevels[static_cast<int>(level)];
}

// The sinks are spdlog's single-threaded kind and do no locking themselves; they rely on `mutex`.
struct Outputs {
  Outputs() { terminal.set_pattern("%T.%e %^%l%$ %v"); }

  std::mutex mutex;
  spdlog::logger terminal{"", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
  std::unique_ptr<spdlog::logger> file;
  std::vector<Recorder*> recorders;
};

Outputs& TheOutputs() {
  static Outputs outputs;
  return outputs;
}

}  // namespace

void Write(Level level, std::string_view text) {
  Outputs& outputs = TheOutputs();
  const std::scoped_lock lock(outputs.mutex);
  // Passed as a finished message, not as a format string, so braces in the text stay as they are.
  const spdlog::string_view_t message(text.data(), text.size());
  outputs.terminal.log(ToLibrary(level), message);
  if (outputs.file) outputs.file->log(ToLibrary(level), message);
  for (Recorder* recorder : outputs.recorders) {
    if (level >= recorder->lowest) recorder->lines.push_back({level, std::string(text)});
  }
}

void SetTerminalLevel(Level level) { TheOutputs().terminal.set_level(ToLibrary(level)); }

void OpenFile(const std::filesystem::path& file) {
  try {
    auto logger =
        std::make_unique<spdlog::logger>("", std::make_shared<spdlog::sinks::rotating_file_sink_st>(
                                                 file.string(), kMaxFileBytes, kOlderFiles));
    logger->set_pattern("%Y-%m-%d %T.%e %l %v");
    // Info is the lowest level used, so every line is flushed at once instead of waiting in a
    // buffer.
    logger->flush_on(spdlog::level::info);
    const std::scoped_lock lock(TheOutputs().mutex);
    TheOutputs().file = std::move(logger);
  } catch (const spdlog::spdlog_ex& error) {
    // The lock belongs to the try block and is released by now; otherwise this call would deadlock
    // in `Write`.
    Warning("Logging to the terminal only: {}", error.what());
  }
}

void CloseFile() {
  const std::scoped_lock lock(TheOutputs().mutex);
  TheOutputs().file.reset();
}

// The list holds the recorder's address, which is why recorders cannot be copied and must take
// themselves out on destruction.
Recorder::Recorder(Level lowest) : lowest(lowest) {
  const std::scoped_lock lock(TheOutputs().mutex);
  TheOutputs().recorders.push_back(this);
}

Recorder::~Recorder() {
  const std::scoped_lock lock(TheOutputs().mutex);
  std::erase(TheOutputs().recorders, this);
}

std::vector<Line> Recorder::Lines() const {
  const std::scoped_lock lock(TheOutputs().mutex);
  // The copy is made before the lock is released.
  return lines;
}

bool Recorder::Contains(std::string_view text) const {
  const std::scoped_lock lock(TheOutputs().mutex);
  return std::ranges::any_of(
      lines, [&](const Line& line) { return line.text.find(text) != std::string::npos; });
}

std::vector<std::string> Recorder::Take() {
  const std::scoped_lock lock(TheOutputs().mutex);
  std::vector<std::string> texts;
  for (Line& line : lines) texts.push_back(std::move(line.text));
  lines.clear();
  return texts;
}

}  // namespace engine::log
