#include <algorithm>
#include <chrono>
#include <ctime>
#include <span>

#include <benchmark/benchmark.h>

#include "busy_scenes.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/context.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "support/framework_test.h"
#include "support/snapshot.h"

namespace game {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr double kSimulatedSeconds = 300;
constexpr int kWarmUpFrames = 30;
constexpr int kDrawnFrames = 300;

/// Each city's scene, and the word that its figures are named with. The first city's figures have
/// no word of their own.
struct CityScene {
  const char* scene;
  const char* key;
};
constexpr CityScene kCities[] = {
    {"QTV_Tycoon1v2", "city"},
    {"QTV_Tycoon2v2", "city_dune_flats"},
    {"QTV_Tycoon3v2", "city_snowy_pines"},
    {"QTV_Tycoon4v2", "city_harbour_bay"},
    {"QTV_Tycoon5v2", "city_neon_heights"},
    {"QTV_Tycoon6v2", "city_redwood_ridge"},
    {"QTV_TycoonHoliday2020", "city_holly_hollow"},
};

void CitySimulation(benchmark::State& state, const CityScene& city) {
  FullCity busy(city.scene);
  const std::clock_t start = std::clock();
  for (auto _ : state) busy.RunFor(kSimulatedSeconds);
  const double processorSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  state.counters[std::string(city.key) + "_simulation game-s/cpu-s"] =
      kSimulatedSeconds / processorSeconds;
}

/// Seen at an orthographic size of `zoom`, after a pan by `pan` from the opening view. The
/// processor time is that of all threads, the software renderer's included.
void CityFrames(benchmark::State& state, const char* scene, const std::string& name, Vec3 pan,
                float zoom) {
  FullCity city(scene);
  Camera& camera = *Camera::Main();
  camera.Object().SetPosition(camera.Object().Position() + pan);
  if (zoom > 0) camera.orthographicSize = zoom;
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
  state.counters[name + "_quality_1_drawn triangles"] =
      static_cast<double>(graphics.Counts().triangles);
  state.counters[name + "_quality_1_draw_calls count"] =
      static_cast<double>(graphics.Counts().calls);
}

const bool kRegistered = [] {
  for (const CityScene& city : kCities) {
    const std::string key = city.key;
    benchmark::RegisterBenchmark((key + "_simulation").c_str(), CitySimulation, city)
        ->Iterations(1);
    // The opening view, as the city is entered.
    benchmark::RegisterBenchmark((key + "_frames").c_str(), CityFrames, city.scene, key, Vec3(0),
                                 0.0f)
        ->Iterations(kDrawnFrames);
  }
  return true;
}();
BENCHMARK_CAPTURE(CityFrames, city_widest, "QTV_Tycoon1v2", "city_widest", Vec3(12, 0, 24), 40)
    ->Iterations(kDrawnFrames);

/// From the end of the intro, when the game loads the player's city, to that city's
/// `OnLevelLoaded`: the first city, and each later one as a returning player's game loads it. Each
/// frame is drawn, and counts at least the sixtieth of a second that the game's loop waits for.
class CityLoads : public test::FrameworkTest {
 public:
  CityLoads() { FrameworkTest::SetUp(); }

  double Milliseconds(const std::string& scene) {
    bool loaded = false;
    const engine::Subscription heard =
        GameController::OnLevelLoaded.Subscribe([&] { loaded = true; });
    engine::Graphics& graphics = engine::Graphics::Get();
    graphics.quality = engine::Quality::High;
    const engine::gpu::RenderTarget target(engine::Screen::Get().WindowSize());
    if (scene == kCities[0].scene) {
      Flow().LoadGame();
    } else {
      Flow().LoadLevel(scene, true);
    }
    double total = 0;
    int frames = 0;
    while (!loaded) {
      if (++frames > kMostFrames) throw std::runtime_error(scene + " did not load");
      const Stopwatch::time_point start = Stopwatch::now();
      RunFrames();
      graphics.DrawFrame(target);
      engine::gpu::Finish();
      const std::chrono::duration<double, std::milli> elapsed = Stopwatch::now() - start;
      total += std::max(elapsed.count(), kPacedFrameMilliseconds);
    }
    FinishLoading();
    return total;
  }

 private:
  static constexpr double kPacedFrameMilliseconds = 1000.0 / 60;
  static constexpr int kMostFrames = 3600;

  void TestBody() override {}
};

void CityLoading(benchmark::State& state) try {
  CityLoads game;
  double first = 0;
  double slowestLater = 0;
  for (auto _ : state) {
    first = game.Milliseconds(kCities[0].scene);
    for (const CityScene& city : std::span(kCities).subspan(1)) {
      const double milliseconds = game.Milliseconds(city.scene);
      slowestLater = std::max(slowestLater, milliseconds);
      state.counters[std::string(city.key) + "_intro_to_loaded ms"] = milliseconds;
    }
  }
  state.counters["city_intro_to_loaded ms"] = first;
  state.counters["city_slowest_later_intro_to_loaded ms"] = slowestLater;
} catch (const std::exception& error) {
  state.SkipWithError(error.what());
}
BENCHMARK(CityLoading)->Name("city_loading")->Iterations(1);

}  // namespace
}  // namespace game
