#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "support/engine_errors.h"
#include "support/playtest/script_line.h"

namespace test {

class TestGame;

/// Plays the scripts that docs/playtest.md describes.
class ScriptRunner {
 public:
  ScriptRunner(TestGame& game, std::ostream& output) : game(game), output(output) {}

  /// Goes on to the end or to `quit`, and leaves the game running. Throws `PlaytestError` with the
  /// place, the line and the reason. `file` names the script, and includes are found beside it.
  void Run(std::istream& lines, const std::filesystem::path& file);
  void RunFile(const std::filesystem::path& file);

  /// Throws for any engine error logged since the runner was made or last asked.
  void RequireNoEngineErrors();

  /// Called before each line is read from the outermost script.
  std::function<void()> beforeReading;

 private:
  /// False for `quit`.
  bool Execute(ScriptLine line);

  void Wait(ScriptLine& line);
  void Until(ScriptLine& line);
  void Expect(ScriptLine& line);
  void Absent(ScriptLine& line);
  void Tap(ScriptLine& line);
  /// Taps what may or may not have come, such as a toast, and lets it leave.
  void Dismiss(ScriptLine& line);
  void Hold(ScriptLine& line);
  void Drag(ScriptLine& line);
  void Wheel(ScriptLine& line);
  void Repeat(ScriptLine& line);
  void Key(ScriptLine& line);
  void Type(ScriptLine& line);
  void Texts(ScriptLine& line);
  void Tree(ScriptLine& line);
  void Get(ScriptLine& line);
  void Keep(ScriptLine& line);
  void Check(ScriptLine& line);
  void Call(ScriptLine& line);
  void Shot(ScriptLine& line);
  void Away(ScriptLine& line);
  void Restart(ScriptLine& line);
  void Include(ScriptLine& line);

  TestGame& game;
  std::ostream& output;
  EngineErrorRecorder engineErrors;
  /// A number of a described field or readout, a kept name, or a number written out.
  double ValueOf(const std::string& word) const;

  /// The numbers that `keep` has noted, by name.
  std::map<std::string, double> kept;
  /// The scripts being run, outermost first.
  std::vector<std::filesystem::path> openFiles;
};

}  // namespace test
