/*
 * Builds the busy city and race that benchmarks measure, and reads processor time and peak memory
 * from the system. Each scene is set up wholly by its constructor, so it is ready once
 * constructed.
 */
#include "busy_scenes.h"

#include <chrono>
#include <ctime>
#include <fstream>

#include "support/allocation_counter.h"

namespace game {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr double kSettlingSeconds = 180;

}  // namespace

FullCity::FullCity(const std::string& scene) {
  TrackTest::SetUp();
  if (scene != Flow().currentLevel) {
    Flow().LoadLevel(scene, true);
    ClearTheScreen();
  }
  OpenAllDepartments();
  for (const DepartmentRef& shop : City().GetDepartments()) {
    UpgradeProduct(shop, 100);
    while (shop->employeeCount < shop->employeeCountMax) shop->UpgradeEmployeeCount();
  }
  UpgradeManager(250);
  Pump(0).Unlock();
  RunFor(kSettlingSeconds);
  ClearTheScreen();
}

FullRace::FullRace() {
  StartUp();
  const Stopwatch::time_point start = Stopwatch::now();
  race = test::TestRace::Begin(*this, "Racing_SunnyHills");
  race->FillGrid();
  RunFrames(2);
  // Covers the track's start, the filling of the grid and two frames, but not the three seconds
  // before the race starts.
  loadMilliseconds = std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
  RunFor(3);
  HoldScreen();
  race->Start();
}

std::int64_t FullRace::StepAllocations() {
  return test::CountAllocations([&] {
    // Called directly and not through a frame, so that only the cars' own steps are counted.
    for (const test::TestRace::Car& car : race->cars) car.vehicle->OnPhysicsStep();
  });
}

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return 1e3 * static_cast<double>(now.tv_sec) + 1e-6 * static_cast<double>(now.tv_nsec);
}

double PeakMemory(pid_t process) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string line; std::getline(status, line);) {
    // From "VmHWM: 2048 kB" the number is parsed up to its unit, and 2048 * 1024 gives 2097152
    // bytes. A process that has gone has no file to read, and yields 0.
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) * 1024;
  }
  return 0;
}

}  // namespace game
