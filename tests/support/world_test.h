#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "support/engine_errors.h"
#include "support/test_world.h"

namespace test {

/// Fails the test for every engine error logged while it lives. A test of a part of the game on its
/// own leaves out the error lines, whose failures it may well cause on purpose.
class EngineErrorWatch {
 public:
  explicit EngineErrorWatch(engine::log::Level lowest = engine::log::Level::EngineError)
      : recorder(lowest) {}

  ~EngineErrorWatch() {
    for (const std::string& error : TakeEngineErrors()) ADD_FAILURE() << "Engine error: " << error;
  }

  /// For a test that expects engine errors: those taken do not fail it.
  std::vector<std::string> TakeEngineErrors() { return recorder.Take(); }

 private:
  EngineErrorRecorder recorder;
};

/// The fixture of most tests. The watch outlives the world, so it sees the shutdown too.
class WorldTest : public testing::Test, public EngineErrorWatch, public TestWorld {
 protected:
  /// Ends the world while the members of a derived fixture still stand.
  void TearDown() override { world.reset(); }
};

}  // namespace test
