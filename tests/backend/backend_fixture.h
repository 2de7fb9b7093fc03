#pragma once

#include <gmock/gmock.h>

#include "backend/backend.h"
#include "engine/core/math.h"
#include "support/temporary_folder.h"

namespace backend {

/// The servers alone, on a virtual clock.
class BackendTest : public testing::Test {
 protected:
  BackendTest() { Start(); }

  void Start() {
    backend.emplace(BackendOptions{
        .clock = clock, .databaseFile = folder.Path() / "backend.sqlite", .lockstep = &lockstep});
  }

  /// Lets some time pass, and all that has been sent be handled.
  void Run(double seconds = 0) {
    constexpr double kStep = 0.1;
    lockstep.EndFrame(0);
    for (int step = 0; step < engine::RoundToInt(seconds / kStep); ++step) {
      clock.Advance(engine::TimeSpan::FromSeconds(kStep));
      lockstep.EndFrame(kStep);
    }
  }

  test::TemporaryFolder folder;
  engine::VirtualClock clock;
  net::Lockstep lockstep;
  std::optional<Backend> backend;
};

}  // namespace backend
