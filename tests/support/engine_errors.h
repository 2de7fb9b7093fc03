#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace test {

/// An error line that the game writes on purpose in a sound run, and why.
struct ExpectedError {
  /// The whole text of the line.
  std::string_view text;
  std::string_view reason;
};

/// The only error lines that a test lets pass: any other error line, like any engine error, is a
/// fault of the process that wrote it.
extern const std::span<const ExpectedError> kExpectedErrors;

/// Whether a line logged at `level` is an engine error: a defect, where an expected error line is
/// not.
bool IsEngineError(engine::log::Level level, std::string_view text);

/// The engine errors among the lines that a process wrote to its terminal, in their order.
std::vector<std::string> EngineErrorsIn(std::string_view output);

/// Collects the engine errors logged in this process while it lives: by default also the error
/// lines beyond those expected, or with `lowest` at `EngineError` only the defects that the engine
/// caught.
class EngineErrorRecorder {
 public:
  explicit EngineErrorRecorder(engine::log::Level lowest = engine::log::Level::Error)
      : lines(lowest) {}

  /// Hands over those recorded so far and forgets them.
  std::vector<std::string> Take();

 private:
  engine::log::Recorder lines;
  /// Lines are kept, so that none logged by another thread in the meantime is lost.
  size_t taken = 0;
};

}  // namespace test
