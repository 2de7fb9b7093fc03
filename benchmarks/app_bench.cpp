// It starts the real game and forks copies of this program, and so is registered before any
// benchmark that starts the renderer, whose threads a copy would lack.

#include <chrono>
#include <csignal>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "busy_scenes.h"
#include "engine/render/gpu/context.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "support/program_run.h"
#include "support/temporary_folder.h"
#include "support/virtual_display.h"

namespace game {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr int kLaunches = 3;
constexpr int kDrawnFrames = 300;

/// From the start of the game's process, in a window of its own, to its first frame on the screen.
double MillisecondsToFirstFrame(const test::VirtualDisplay& display,
                                const std::filesystem::path& home) {
  const Stopwatch::time_point start = Stopwatch::now();
  test::ProgramRun game(test::OurProgram("pistonpark", home, {}, {display.Variable()}));
  if (!game.WaitForOutput("The first frame is shown")) {
    throw std::runtime_error("the game showed nothing:\n" + game.Output());
  }
  const std::chrono::duration<double, std::milli> elapsed = Stopwatch::now() - start;
  game.Signal(SIGTERM);
  game.Wait();
  return elapsed.count();
}

/// The slowest of a few starts: each on a data folder of its own that it finds empty, and on one
/// that the game has used before.
void Launch(benchmark::State& state) {
  const test::VirtualDisplay display;
  double fresh = 0;
  double warm = 0;
  try {
    for (auto _ : state) {
      const test::TemporaryFolder home;
      fresh = std::max(fresh, MillisecondsToFirstFrame(display, home.Path()));
      warm = std::max(warm, MillisecondsToFirstFrame(display, home.Path()));
    }
  } catch (const std::exception& error) {
    return state.SkipWithError(error.what());
  }
  state.counters["launch_fresh_first_frame ms"] = fresh;
  state.counters["launch_warm_first_frame ms"] = warm;
}
BENCHMARK(Launch)->Name("launch")->Iterations(kLaunches);

void DrawFrames(test::GameTest& game) {
  engine::Graphics& graphics = engine::Graphics::Get();
  graphics.quality = engine::Quality::High;
  const engine::gpu::RenderTarget target(engine::Screen::Get().WindowSize());
  for (int frame = 0; frame < kDrawnFrames; ++frame) {
    game.RunFrames();
    graphics.DrawFrame(target);
    engine::gpu::Finish();
  }
}

/// A copy of this program plays the busiest city and then a full race, drawn by the software
/// renderer, and says how much memory it held at most.
void SoftwareRendererMemory(benchmark::State& state) {
  for (auto _ : state) {
    test::ProgramRun copy([] {
      {
        FullCity city("QTV_Tycoon5v2");
        DrawFrames(city);
      }
      {
        FullRace race;
        DrawFrames(race);
      }
      std::printf("peak %.0f\n", PeakMemory(getpid()));
      std::fflush(stdout);
      return 0;
    });
    if (copy.Wait() != 0)
      return state.SkipWithError(("the copy failed:\n" + copy.Output()).c_str());
    const std::string output = copy.Output();
    const size_t peak = output.rfind("peak ");
    if (peak == std::string::npos) return state.SkipWithError(("no peak:\n" + output).c_str());
    state.counters["software_renderer_memory MB"] = std::stod(output.substr(peak + 5)) / 1e6;
  }
}
BENCHMARK(SoftwareRendererMemory)->Name("software_renderer_memory")->Iterations(1);

}  // namespace
}  // namespace game
