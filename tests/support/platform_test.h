#pragma once

#include "support/test_device.h"
#include "support/world_test.h"

namespace test {

/// A `WorldTest` with the platform's services, on a temporary data folder that outlasts `Restart`.
class PlatformTest : public testing::Test, public EngineErrorWatch, public TestDevice {
 protected:
  PlatformTest() { Start(); }

  void TearDown() override {
    faults = {};
    Stop();
  }
};

}  // namespace test
