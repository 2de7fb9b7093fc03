#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/launch.h"
#include "engine/core/json.h"
#include "support/temporary_folder.h"
#include "support/test_world.h"

namespace test {

/// A device on which runs start and stop: its data folder, clock and faults outlast them. A run
/// here is an empty world with the platform's services.
class TestDevice : public TestWorld {
 public:
  TestDevice();
  ~TestDevice() override { Stop(); }

  /// Throws what the program would say as it refused to start.
  void Start();
  /// A clean exit. Does nothing while stopped.
  void Stop();
  void Restart();
  bool IsRunning() const { return world != nullptr; }

  const std::filesystem::path& DataPath() const { return launch.dataFolder; }
  /// These reach the data folder behind the game's back. A missing file reads as empty.
  std::string ReadFile(std::string_view name) const;
  void WriteFile(std::string_view name, std::string_view text) const;
  /// The lines of analytics.jsonl, each with "sink", "event" and "parameters".
  std::vector<engine::Json> AnalyticsEvents() const;

  /// Changes hold from the next start. Its seed goes up by one with each run.
  app::Launch launch;
  engine::VirtualClock clock;
  platform::Faults faults;

 protected:
  /// Fills a new world.
  virtual void Boot();

 private:
  using TestWorld::RestartWorld;

  TemporaryFolder temporaryFolder;
};

}  // namespace test
