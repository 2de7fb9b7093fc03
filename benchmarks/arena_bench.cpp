/*
 * Measures a full crown-tag match in two ways: the game time that a second of processor time
 * simulates, and the wall time of a drawn frame. Both benchmarks construct the same match, whose
 * setup is over before either clock starts. They work out their own figures as counters, from the
 * constants that also fix how much is run.
 */
#include <chrono>
#include <ctime>
#include <sstream>

#include <benchmark/benchmark.h>

#include "engine/content/content_files.h"
#include "engine/render/gpu/context.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "modes/tag/tag_game_mode.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"
#include "racing/controls/player_vehicle_controller.h"
#include "support/playtest/script_runner.h"
#include "support/test_game.h"

namespace game {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr double kSimulatedSeconds = 60;
constexpr int kWarmUpFrames = 30;
// Both the iteration count and the divisor of the elapsed time, so the figure stays a mean only
// while the two agree.
constexpr int kDrawnFrames = 600;

/// A crown-tag match entered from the online menu, every place of it taken by a bot but the
/// player's, who holds the throttle down.
class FullCrownTag : public test::TestGame {
 public:
  FullCrownTag() {
    Start();
    std::istringstream script("include parts/into_crown_tag.play");
    std::ostringstream printed;
    test::ScriptRunner(*this, printed)
        .Run(script, engine::ContentFiles::BesideProgram("playtests/script"));
    const Ref<TagGameMode> mode = TagGameMode::Instance;
    // Far beyond the seconds simulated here, so that the bots come from the loop below and not
    // from the timer.
    mode->botJoinTimer = 1e9f;
    // Leaves one place for the player: with a maximum of 8 the loop ends at 7 bots. The count so
    // far is also the next bot's argument, from 0 up.
    while (std::ssize(net::Network::LocalBotPlayers()) < mode->maxNumPlayers - 1) {
      mode->SpawnBot(static_cast<int>(net::Network::LocalBotPlayers().size()));
    }
    const Ref<engine::SceneObject> car = net::Network::Scene()->LocalPlayer();
    car->GetComponent<PlayerVehicleController>()->autoThrottle = 1;
    RunFor(2);
  }
  ~FullCrownTag() { Stop(); }
};

void CrownTagSimulation(benchmark::State& state) {
  FullCrownTag match;
  const std::clock_t start = std::clock();
  for (auto _ : state) match.RunFor(kSimulatedSeconds);
  // The clock counts the processor time of the whole process, its other threads included. If 60
  // game seconds took 1.5 of it, the figure would be 40, and higher is faster.
  const double processorSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  state.counters["crown_tag_simulation game-s/cpu-s"] = kSimulatedSeconds / processorSeconds;
}
BENCHMARK(CrownTagSimulation)->Name("crown_tag_simulation")->Iterations(1);

void CrownTagFrames(benchmark::State& state) {
  FullCrownTag match;
  engine::Graphics& graphics = engine::Graphics::Get();
  graphics.quality = engine::Quality::High;
  const engine::gpu::RenderTarget target(engine::Screen::Get().WindowSize());
  const auto drawFrame = [&] {
    match.RunFrames();
    graphics.DrawFrame(target);
    engine::gpu::Finish();
  };
  // Drawn before the clock starts, to keep the one-off costs of the first frames out of the mean.
  for (int frame = 0; frame < kWarmUpFrames; ++frame) drawFrame();
  const Stopwatch::time_point start = Stopwatch::now();
  for (auto _ : state) drawFrame();
  state.counters["crown_tag_frame ms"] =
      std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count() / kDrawnFrames;
}
BENCHMARK(CrownTagFrames)->Name("crown_tag_frames")->Iterations(kDrawnFrames);

}  // namespace
}  // namespace game
