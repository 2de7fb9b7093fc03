#pragma once

#include <sstream>

#include "support/playtest/script_runner.h"
#include "support/test_game.h"
#include "support/world_test.h"

namespace test {

/// Boots the whole game before each test. A derived fixture's constructor runs before that, and
/// may choose `launch.firstScene`, set `faults` or write files. Any error line but those expected
/// (`kExpectedErrors`) fails the test too, unless the test takes it.
class GameTest : public testing::Test, public EngineErrorWatch, public TestGame {
 protected:
  GameTest() : EngineErrorWatch(engine::log::Level::Error) {}

  void SetUp() override { Start(); }

  void TearDown() override {
    faults = {};
    Stop();
  }

  /// Runs lines of a playtest script, which may include those of tests/playtests. Returns what they
  /// printed.
  std::string Play(const std::string& script) {
    std::istringstream lines(script);
    std::ostringstream printed;
    ScriptRunner(*this, printed)
        .Run(lines, engine::ContentFiles::BesideProgram("playtests/script"));
    return printed.str();
  }
};

}  // namespace test
