/*
 * Measures whole races in three ways: how fast the simulation runs without drawing, how long
 * simulated and drawn frames take, and how long the slowest racing track takes to load. The
 * results are published as named counters rather than read from the library's own timings. Each
 * benchmark fixes its iteration count, because the figures are worked out from constants that
 * assume it.
 */
#include <chrono>
#include <ctime>

#include <benchmark/benchmark.h>

#include "busy_scenes.h"
#include "engine/render/gpu/context.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"

namespace game {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr double kSimulatedSeconds = 200;
constexpr int kWarmUpFrames = 30;
// Both the iteration count of RaceFrames and the divisor of its mean, so the two cannot drift
// apart.
constexpr int kDrawnFrames = 900;

double MillisecondsSince(Stopwatch::time_point start) {
  return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

void RaceSimulation(benchmark::State& state) {
  FullRace race;
  // std::clock counts the processor time of the process, not elapsed time: 200 simulated seconds
  // that cost 4 processor seconds give a figure of 50.
  const std::clock_t start = std::clock();
  for (auto _ : state) race.RunFor(kSimulatedSeconds);
  const double processorSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  state.counters["race_simulation game-s/cpu-s"] = kSimulatedSeconds / processorSeconds;
  state.counters["race_track_load ms"] = race.loadMilliseconds;
  state.counters["race_physics_step_allocations count"] =
      static_cast<double>(race.StepAllocations());
}
BENCHMARK(RaceSimulation)->Name("race_simulation")->Iterations(1);

void RaceFrames(benchmark::State& state) {
  FullRace race;
  engine::Graphics& graphics = engine::Graphics::Get();
  graphics.quality = engine::Quality::High;
  const engine::gpu::RenderTarget target(engine::Screen::Get().WindowSize());
  int mostTriangles = 0;
  double longestFrame = 0;
  const auto drawFrame = [&] {
    const Stopwatch::time_point frameStart = Stopwatch::now();
    race.RunFrames();
    test::TestRace::LookFromBehind(race.Human());
    graphics.DrawFrame(target);
    // Waits for the graphics work to end, so that the frame's time includes its drawing and none
    // spills into the next frame.
    engine::gpu::Finish();
    mostTriangles = std::max<int>(mostTriangles, graphics.Counts().triangles);
    longestFrame = std::max(longestFrame, MillisecondsSince(frameStart));
  };
  for (int frame = 0; frame < kWarmUpFrames; ++frame) drawFrame();

  // Drops the slow first frames from the maximum. The triangle maximum is not reset, so it covers
  // the warm-up too.
  longestFrame = 0;
  const Stopwatch::time_point start = Stopwatch::now();
  for (auto _ : state) drawFrame();
  state.counters["race_frame ms"] = MillisecondsSince(start) / kDrawnFrames;
  state.counters["race_most_drawn triangles"] = mostTriangles;
  // Simulated and drawn, as the player's frame is: the slowest of the race after the warm-up.
  state.counters["race_longest_frame ms"] = longestFrame;
}
BENCHMARK(RaceFrames)->Name("race_frames")->Iterations(kDrawnFrames);

/// Every track, as a race enters it with a full grid; the slowest is the figure.
class TrackLoads : public test::RaceTrackTest {
 public:
  TrackLoads() { StartUp(); }

  double SlowestLoadMilliseconds() {
    double slowest = 0;
    for (const std::string& scene : engine::Scenes::Names()) {
      if (!scene.starts_with("Racing_")) continue;
      const Stopwatch::time_point start = Stopwatch::now();
      race = test::TestRace::Begin(*this, scene);
      race->FillGrid();
      // The first two frames count as part of the load, so work put off until then is still
      // measured.
      RunFrames(2);
      slowest = std::max(slowest, MillisecondsSince(start));
    }
    return slowest;
  }

 private:
  // GoogleTest declares TestBody pure virtual; the empty override lets the fixture be created
  // outside a test run.
  void TestBody() override {}
};

void TrackLoading(benchmark::State& state) {
  TrackLoads tracks;
  double slowest = 0;
  for (auto _ : state) slowest = tracks.SlowestLoadMilliseconds();
  state.counters["race_slowest_track_load ms"] = slowest;
}
BENCHMARK(TrackLoading)->Name("race_track_loading")->Iterations(1);

}  // namespace
}  // namespace game
