/*
 * Plays a script against the running game, one line at a time. Run reads a line and hands it to
 * Execute, which finds the handler for its first word; the handler takes its own words from the
 * same ScriptLine and must leave none over. Failures travel as exceptions, and each script still
 * open puts its own place and line in front of the message on the way out. An included script goes
 * through the same Run, so it shares the kept numbers and the stack of open files.
 */
#include "support/playtest/script_runner.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>

#include "engine/core/enum_names.h"
#include "engine/core/number_text.h"
#include "engine/core/strings.h"
#include "support/test_game.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using engine::Json;

// The outermost script counts too, so 15 nested includes fit and the 16th is refused.
constexpr size_t kMaxIncludeDepth = 16;
/// Longer than any test means to wait, and short enough to count in frames.
constexpr double kMaxSeconds = 1e7;

// Quotes decide the kind: "Play" in quotes is sought as a visible text, a bare UI/Play as the end
// of an object's path. This takes the whole rest of the line, so a trailing number must have been
// taken before.
Target TakeTarget(ScriptLine& line) {
  ScriptLine::Word word = line.TakeRest("TARGET");
  return word.isQuoted ? Label(std::move(word.text)) : Target(std::move(word.text));
}

// Takes an optional so that a command without a default, such as `hold`, fails here when its
// number is left out.
double CheckedSeconds(std::optional<double> seconds) {
  if (!seconds) throw PlaytestError("SECONDS is missing");
  if (*seconds < 0 || *seconds > kMaxSeconds) throw PlaytestError("SECONDS is out of range");
  return *seconds;
}

engine::Vec2 TakePoint(ScriptLine& line) {
  const double x = line.TakeNumber("X");
  return {x, line.TakeNumber("Y")};
}

engine::Key KeyNamed(const std::string& name) {
  for (const engine::Key key : engine::EnumValues<engine::Key>()) {
    const std::string_view known = engine::EnumName(key);
    // Digit keys are found by the digit alone: 5 matches Digit5.
    if (engine::EqualsIgnoringCase(known, name) || known == "Digit" + name) return key;
  }
  throw PlaytestError("there is no key " + name);
}

/// A bare word that is no JSON, such as an enum's name, counts as a text.
Json ArgumentFrom(const ScriptLine::Word& word) {
  // A bare 5 becomes a number and a bare true a bool, while the same words in quotes stay texts.
  try {
    return word.isQuoted ? Json(word.text) : Json::Parse(word.text);
  } catch (const engine::JsonError&) {
    return word.text;
  }
}

}  // namespace

void ScriptRunner::RunFile(const fs::path& file) {
  std::ifstream lines(file);
  // A directory may open as a stream and then give no lines, which would pass for an empty script.
  if (!lines || fs::is_directory(file)) throw PlaytestError("cannot read " + file.string());
  Run(lines, file);
}

void ScriptRunner::Run(std::istream& lines, const fs::path& file) {
  if (openFiles.size() == kMaxIncludeDepth) throw PlaytestError("scripts include each other");
  openFiles.push_back(file);
  std::string text;
  for (int number = 1;; ++number) {
    // This script is already on the stack, so a size of 1 means the outermost one. The call also
    // comes before the read that finds the end.
    if (beforeReading && openFiles.size() == 1) beforeReading();
    if (!std::getline(lines, text)) break;
    try {
      // `quit` ends only the script that holds it: after an include that quits, the including
      // script goes on.
      if (!Execute(ScriptLine(text))) break;
      // Asked after each command, so that an engine error is blamed on the line that brought it
      // about.
      RequireNoEngineErrors();
    } catch (const std::exception& error) {
      // The stack must be unwound on this way out too, since includes are resolved against its
      // last entry.
      openFiles.pop_back();
      throw PlaytestError(fmt::format("{}:{}: {}\n  {}", file.filename().string(), number,
                                      engine::Trim(text), error.what()));
    }
  }
  openFiles.pop_back();
}

void ScriptRunner::RequireNoEngineErrors() {
  const std::vector<std::string> errors = engineErrors.Take();
  if (!errors.empty()) throw PlaytestError("engine error: " + errors.front());
}

bool ScriptRunner::Execute(ScriptLine line) {
  using Self = ScriptRunner;
  static const std::map<std::string_view, void (Self::*)(ScriptLine&)> kCommands = {
      {"wait", &Self::Wait},       {"until", &Self::Until},     {"expect", &Self::Expect},
      {"absent", &Self::Absent},   {"tap", &Self::Tap},         {"hold", &Self::Hold},
      {"drag", &Self::Drag},       {"key", &Self::Key},         {"type", &Self::Type},
      {"texts", &Self::Texts},     {"tree", &Self::Tree},       {"get", &Self::Get},
      {"keep", &Self::Keep},       {"check", &Self::Check},     {"call", &Self::Call},
      {"shot", &Self::Shot},       {"away", &Self::Away},       {"restart", &Self::Restart},
      {"include", &Self::Include}, {"dismiss", &Self::Dismiss}, {"wheel", &Self::Wheel},
      {"repeat", &Self::Repeat},
  };
  if (line.IsEmpty()) return true;
  const std::string name = line.Take("the command").text;
  if (name == "quit") {
    line.RequireEnd();
    return false;
  }
  const auto command = kCommands.find(name);
  if (command == kCommands.end()) throw PlaytestError("there is no command " + name);
  // `quit` and empty lines have been handled above, so they still work once the game has quit.
  if (game.WantsToQuit() && name != "restart") throw PlaytestError("the game has quit");
  (this->*command->second)(line);
  // Surplus words are found only now, when the command has already acted.
  line.RequireEnd();
  output.flush();
  return true;
}

void ScriptRunner::Wait(ScriptLine& line) {
  game.RunFor(CheckedSeconds(line.TakeNumber("SECONDS")));
}

void ScriptRunner::Until(ScriptLine& line) {
  // The number comes off the end first, because the target takes all that is left.
  const double limit = line.TakeTrailingNumber().value_or(TestGame::kDefaultPatience);
  game.WaitFor(TakeTarget(line), CheckedSeconds(limit));
}

void ScriptRunner::Expect(ScriptLine& line) { game.Expect(TakeTarget(line)); }

void ScriptRunner::Absent(ScriptLine& line) { game.ExpectAbsent(TakeTarget(line)); }

void ScriptRunner::Tap(ScriptLine& line) { game.Tap(TakeTarget(line)); }

void ScriptRunner::Dismiss(ScriptLine& line) {
  const Target target = TakeTarget(line);
  if (!target.IsPresent()) return;
  game.Tap(target);
  // Long enough for a toast or a popup to slide away.
  constexpr double kLeaving = 1;
  game.RunFor(kLeaving);
}

void ScriptRunner::Hold(ScriptLine& line) {
  const double seconds = CheckedSeconds(line.TakeTrailingNumber());
  game.Hold(TakeTarget(line), seconds);
}

void ScriptRunner::Drag(ScriptLine& line) {
  // The first point is read in a statement of its own: the order in which a call's arguments are
  // evaluated is unspecified, and the points could change places.
  const engine::Vec2 from = TakePoint(line);
  game.Drag(from, TakePoint(line));
}

void ScriptRunner::Wheel(ScriptLine& line) {
  const auto notches = static_cast<float>(line.TakeNumber("NOTCHES"));
  if (line.IsEmpty()) {
    game.Wheel(notches);
  } else {
    game.Wheel(notches, TakePoint(line));
  }
}

void ScriptRunner::Key(ScriptLine& line) {
  const double seconds = CheckedSeconds(line.TakeTrailingNumber().value_or(0));
  game.PressKey(KeyNamed(line.Take("NAME").text), seconds);
}

void ScriptRunner::Type(ScriptLine& line) { game.Type(line.TakeRest("TEXT").text); }

void ScriptRunner::Texts(ScriptLine&) {
  for (const auto& [text, object] : ShownTexts()) {
    output << fmt::format("\"{}\" {}\n", text, object->Path());
  }
}

void ScriptRunner::Tree(ScriptLine& line) {
  output << DescribeTree(line.IsEmpty() ? "" : line.TakeRest("PATH").text);
}

void ScriptRunner::Get(ScriptLine& line) {
  output << GetField(line.TakeRest("Type.field").text).Dump() << '\n';
}

void ScriptRunner::Keep(ScriptLine& line) {
  const std::string name = line.Take("NAME").text;
  // ValueOf looks among the kept names first, so a name with a dot could hide a field.
  if (name.find('.') != std::string::npos) throw PlaytestError("a kept NAME has no dot");
  kept[name] = ValueOf(line.Take("Type.field").text);
}

// Adds up the right side from left to right, each sign being a word of its own. With 50 kept as
// before, `= before + 100 - 30` expects 120.
void ScriptRunner::Check(ScriptLine& line) {
  const std::string field = line.Take("Type.field").text;
  if (line.Take("=").text != "=") throw PlaytestError("= must follow Type.field");
  double expected = ValueOf(line.Take("VALUE").text);
  while (!line.IsEmpty()) {
    const std::string sign = line.Take("+ or -").text;
    if (sign != "+" && sign != "-") throw PlaytestError(sign + " is neither + nor -");
    const double term = ValueOf(line.Take("VALUE").text);
    expected += sign == "+" ? term : -term;
  }
  const double actual = ValueOf(field);
  // Sums of money are doubles: allow for their rounding, and nothing more.
  constexpr double kRelativeError = 1e-9;
  // The margin grows with the larger value: 0.002 at two million. Below 1 it stays at 1e-9, so
  // that values near zero can still match.
  if (std::abs(actual - expected) >
      kRelativeError * std::max({1.0, std::abs(actual), std::abs(expected)})) {
    throw PlaytestError(
        fmt::format("{} is {}, not {}", field, engine::ToText(actual), engine::ToText(expected)));
  }
}

double ScriptRunner::ValueOf(const std::string& word) const {
  if (const auto found = kept.find(word); found != kept.end()) return found->second;
  // A leading digit or minus marks a number written out, so 2.5 and -0.5 are not looked up as
  // fields. The dot found first also means that word[0] exists.
  if (word.find('.') != std::string::npos && !std::isdigit(static_cast<unsigned char>(word[0])) &&
      word[0] != '-') {
    const engine::Json value = GetField(word);
    if (value.IsBool()) return value.AsBool() ? 1 : 0;
    if (!value.IsNumber())
      throw PlaytestError(fmt::format("{} is {}, not a number", word, value.Dump()));
    return value.AsDouble();
  }
  double number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The whole word must be used up: 12abc parses as 12 but stops at the a, and is refused.
  if (error != std::errc() || end != word.data() + word.size()) {
    throw PlaytestError(fmt::format("{} is no kept name, Type.field or number", word));
  }
  return number;
}

void ScriptRunner::Call(ScriptLine& line) {
  const std::string action = line.Take("Type.Action").text;
  CallAction(action, line.IsEmpty() ? Json() : ArgumentFrom(line.TakeRest("ARG")));
  game.RunFrames();
}

void ScriptRunner::Shot(ScriptLine& line) { game.Shot(line.TakeRest("FILE").text); }

void ScriptRunner::Away(ScriptLine& line) { game.GoAway(line.TakeNumber("SECONDS")); }

void ScriptRunner::Restart(ScriptLine&) { game.Restart(); }

void ScriptRunner::Repeat(ScriptLine& line) {
  constexpr double kMostTimes = 100000;
  const double times = line.TakeNumber("TIMES");
  if (times < 1 || times > kMostTimes || times != std::floor(times)) {
    throw PlaytestError("TIMES must be a whole number from 1 to 100000");
  }
  // Moves the command out and leaves `line` empty, so that the outer Execute finds no surplus
  // words. Execute takes its line by value, so each pass starts with all the words again.
  const ScriptLine command = std::exchange(line, ScriptLine(""));
  for (double done = 0; done < times; ++done) {
    if (!Execute(command)) throw PlaytestError("quit cannot be repeated");
  }
}

void ScriptRunner::Include(ScriptLine& line) {
  // The last open file is the one that holds this command, so FILE is relative to its folder, not
  // to the outermost script's.
  RunFile(openFiles.back().parent_path() / line.TakeRest("FILE").text);
}

}  // namespace test
