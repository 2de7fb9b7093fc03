#include <chrono>
#include <ctime>

#include <benchmark/benchmark.h>

#include "engine/render/gpu/context.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "support/city_test.h"
#include "support/snapshot.h"

namespace game {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr double kSettlingSeconds = 180;
constexpr double kSimulatedSeconds = 300;
constexpr int kWarmUpFrames = 30;
constexpr int kDrawnFrames = 300;

/// The first city with every shop open, fully staffed and past its third milestone.
class FullCity : public test::CityTest {
 public:
  FullCity() {
    CityTest::SetUp();
    OpenAllDepartments();
    for (const DepartmentRef& shop : City().GetDepartments()) {
      UpgradeProduct(shop, 100);
      while (shop->employeeCount < shop->employeeCountMax) shop->UpgradeEmployeeCount();
    }
    UpgradeManager(250);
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

void CityFrames(benchmark::State& state) {
  FullCity city;
  engine::Graphics& graphics = engine::Graphics::Get();
  graphics.quality = engine::Quality::High;
  const engine::gpu::RenderTarget target(engine::Screen::Get().WindowSize());
  const auto drawFrame = [&] {
    city.RunFrames();
    graphics.DrawFrame(target);
    engine::gpu::Finish();
  };
  for (int frame = 0; frame < kWarmUpFrames; ++frame) drawFrame();
  test::Snapshot("city");

  const Stopwatch::time_point start = Stopwatch::now();
  for (auto _ : state) drawFrame();
  const std::chrono::duration<double, std::milli> elapsed = Stopwatch::now() - start;
  state.counters["city_quality_1_frame ms"] = elapsed.count() / kDrawnFrames;
  state.counters["city_quality_1_drawn triangles"] = graphics.Counts().triangles;
}

BENCHMARK(CitySimulation)->Name("city_simulation")->Iterations(1);
BENCHMARK(CityFrames)->Name("city_frames")->Iterations(kDrawnFrames);

}  // namespace
}  // namespace game
