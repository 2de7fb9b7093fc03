#pragma once

#include "app/local_servers.h"
#include "engine/core/log.h"
#include "support/test_device.h"

namespace test {

/// The game's device under a fuzzer: started with its own servers, and silent but for engine
/// errors, which are what a fuzzer looks for.
class FuzzDevice : public TestDevice {
 protected:
  FuzzDevice() {
    engine::log::SetTerminalLevel(engine::log::Level::EngineError);
    Start();
    app::SetUpServers(launch);
  }
};

}  // namespace test
