/*
 * Starts and stops runs on one folder, clock and set of faults. Start makes a world and lets the
 * virtual Boot fill it; Stop announces the quit before the world goes.
 */
#include "support/test_device.h"

#include <fstream>
#include <sstream>

#include "engine/core/strings.h"
#include "platform/services/local/local_analytics.h"

namespace test {

TestDevice::TestDevice() {
  world.reset();
  launch = {.driver = app::Driver::Offscreen,
            .dataFolder = temporaryFolder.Path(),
            .seed = 1,
            .isLockstep = true};
}

void TestDevice::Start() {
  StartWorld();
  try {
    Boot();
  } catch (...) {
    // A failed boot leaves no world, so IsRunning stays false and the seed stays as it was.
    world.reset();
    throw;
  }
  ++launch.seed;
}

void TestDevice::Boot() { app::StartPlatform(launch, clock, faults); }

void TestDevice::Stop() {
  if (IsRunning()) world->AnnounceQuit();
  world.reset();
}

void TestDevice::Restart() {
  Stop();
  Start();
}

std::string TestDevice::ReadFile(std::string_view name) const {
  std::ostringstream text;
  text << std::ifstream(DataPath() / name, std::ios::binary).rdbuf();
  return text.str();
}

void TestDevice::WriteFile(std::string_view name, std::string_view text) const {
  std::ofstream(DataPath() / name, std::ios::binary) << text;
}

std::vector<engine::Json> TestDevice::AnalyticsEvents() const {
  std::vector<engine::Json> events;
  for (const std::string& line :
       engine::Split(ReadFile(platform::LocalAnalytics::kFileName), '\n')) {
    // Split can yield empty pieces, as after a final line break, and those are no JSON.
    if (!line.empty()) events.push_back(engine::Json::Parse(line));
  }
  return events;
}

}  // namespace test
