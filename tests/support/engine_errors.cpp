/*
 * Picks the engine errors out of logged lines, either from another process's terminal output or
 * from this process's log. Both ways end in IsEngineError and so share one list of expected
 * errors.
 */
#include "support/engine_errors.h"

#include <algorithm>
#include <array>
#include <regex>

namespace test {
namespace {

using engine::log::Level;

constexpr auto kExpected = std::to_array<ExpectedError>({
    {"Primary save file could not be loaded. Using backup",
     "a first start has no save yet, and the save store says so before it looks for the backup"},
    {"Backup could not be restored as no backup exists.",
     "a first start has no backup either, and so starts a new record"},
    {"Could not read message length prefix!",
     "the game server closed the link, as it does when it stops while a game is connected; the "
     "game finds it again once it is back"},
});

}  // namespace

const std::span<const ExpectedError> kExpectedErrors = kExpected;

bool IsEngineError(Level level, std::string_view text) {
  // Comes before the list is consulted, so an expected text excuses a line at `Error` but never
  // one at `EngineError`.
  if (level == Level::EngineError) return true;
  if (level != Level::Error) return false;
  return std::ranges::none_of(kExpectedErrors,
                              [&](const ExpectedError& expected) { return expected.text == text; });
}

std::vector<std::string> EngineErrorsIn(std::string_view output) {
  // As the log writes a line to the terminal: the time of day, the level, the text.
  static const std::regex kLine(R"(^\d\d:\d\d:\d\d\.\d\d\d (error|critical) (.*)$)");
  std::vector<std::string> errors;
  size_t start = 0;
  while (start < output.size()) {
    // The last line may lack a newline, and the minimum then ends it at the end of the output. For
    // "a\nb" the lines end at 1 and 3, and `start` moves to 2 and then 4, which stops the loop.
    const size_t end = std::min(output.find('\n', start), output.size());
    const std::string line(output.substr(start, end - start));
    start = end + 1;
    std::smatch parts;
    if (!std::regex_match(line, parts, kLine)) continue;
    const Level level = parts[1] == "critical" ? Level::EngineError : Level::Error;
    // Keeps the whole line with its time and level, whereas Take hands over the text alone.
    if (IsEngineError(level, parts[2].str())) errors.push_back(line);
  }
  return errors;
}

std::vector<std::string> EngineErrorRecorder::Take() {
  std::vector<std::string> errors;
  std::vector<engine::log::Line> all = lines.Lines();
  for (size_t index = taken; index < all.size(); ++index) {
    if (IsEngineError(all[index].level, all[index].text)) {
      errors.push_back(std::move(all[index].text));
    }
  }
  // Counts the copy just examined, so a line logged since that copy was made is met by the next
  // call.
  taken = all.size();
  return errors;
}

}  // namespace test
