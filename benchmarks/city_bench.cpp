#include <chrono>
#include <ctime>

#include <benchmark/benchmark.h>

#include "engine/render/camera.h"
#include "engine/render/gpu/context.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "support/snapshot.h"
#include "support/track_test.h"

namespace game {
namespace {

using Stopwatch = std::chrono::steady_clock;

/// The processor time of the calling thread alone, in milliseconds: on a shared machine it moves
/// far less than the time on the wall.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return 1e3 * static_cast<double>(now.tv_sec) + 1e-6 * static_cast<double>(now.tv_nsec);
}

constexpr double kSettlingSeconds = 180;
constexpr double kSimulatedSeconds = 300;
constexpr int kWarmUpFrames = 30;
constexpr int kDrawnFrames = 300;

/// The first city with every shop open, fully staffed and past its third milestone, and a pump
/// bought.
class FullCity : public test::TrackTest {
 public:
  FullCity() {
    TrackTest::SetUp();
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

 private:
  void TestBody() override {}
};

void CitySimulation(benchmark::State& state) {
  FullCity city;
  const std::clock_t start = std::clock();
  for (auto _ : state) city.RunFor(kSimulatedSeconds);
  const double processorSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  state.counters["city_simulation game-s/cpu-s"] = kSimulatedSeconds / processorSeconds;
}

/// Seen at an orthographic size of `zoom`, after a pan by `pan` from the opening view. The
/// processor time is that of all threads, the software renderer's included.
void CityFrames(benchmark::State& state, const std::string& name, Vec3 pan, float zoom) {
  FullCity city;
  Camera& camera = *Camera::Main();
  camera.Object().SetPosition(camera.Object().Position() + pan);
  camera.orthographicSize = zoom;
  engine::Graphics& graphics = engine::Graphics::Get();
  graphics.quality = engine::Quality::High;
  const engine::gpu::RenderTarget target(engine::Screen::Get().WindowSize());
  const auto drawFrame = [&] {
    city.RunFrames();
    graphics.DrawFrame(target);
    engine::gpu::Finish();
  };
  for (int frame = 0; frame < kWarmUpFrames; ++frame) drawFrame();
  test::Snapshot(name);

  const Stopwatch::time_point start = Stopwatch::now();
  const std::clock_t processorStart = std::clock();
  const double threadStart = ThreadMilliseconds();
  for (auto _ : state) drawFrame();
  const double threadTime = ThreadMilliseconds() - threadStart;
  const std::chrono::duration<double, std::milli> elapsed = Stopwatch::now() - start;
  const double processorTime = 1000.0 * (std::clock() - processorStart) / CLOCKS_PER_SEC;
  state.counters[name + "_quality_1_processor cpu-ms"] = processorTime / kDrawnFrames;
  state.counters[name + "_quality_1_main_thread cpu-ms"] = threadTime / kDrawnFrames;
  state.counters[name + "_quality_1_frame ms"] = elapsed.count() / kDrawnFrames;
  state.counters[name + "_quality_1_drawn triangles"] = graphics.Counts().triangles;
}

BENCHMARK(CitySimulation)->Name("city_simulation")->Iterations(1);
BENCHMARK_CAPTURE(CityFrames, city, "city", Vec3(0), 25)->Iterations(kDrawnFrames);
BENCHMARK_CAPTURE(CityFrames, city_widest, "city_widest", Vec3(12, 0, 24), 40)
    ->Iterations(kDrawnFrames);

}  // namespace
}  // namespace game
