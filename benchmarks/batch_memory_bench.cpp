// It forks whole games, and so is registered before any benchmark that starts the renderer.

#include <fstream>
#include <thread>

#include <benchmark/benchmark.h>

#include "busy_scenes.h"
#include "engine/content/content_files.h"
#include "support/program_run.h"
#include "support/racer.h"
#include "support/temporary_folder.h"

namespace game {
namespace {

using engine::Json;

constexpr double kRacedSeconds = 30;

/// The match server with seven bots of its own, racing a player who holds the screen.
void BatchMemory(benchmark::State& state) {
  // Separate folders, so that the settings written for the match server do not mix with the
  // backend's files.
  test::TemporaryFolder home;
  test::TemporaryFolder serverHome;
  test::BackendRun backend{home.Path()};
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the server starts.
  std::ofstream(serverHome.Path() / "settings.json")
      << Json::Object(
             {{"addresses", Json::Object({{"gameServer", backend.gameServer.ToString()}})}})
             .Dump();
  // Run through env, which sets the variables for the server alone: its home is the folder just
  // written, and OpenAL Soft is left with no sound driver to open.
  test::ProgramRun server({"env", "PISTONPARK_HOME=" + serverHome.Path().string(),
                           "ALSOFT_DRIVERS=none", engine::ContentFiles::BesideProgram("pistonpark"),
                           backend.relay.ToString(), "-batchmode", "-gameMode=2",
                           "-level=Racing_SunnyHills", "-sessionId=7", "-numBots=7"});
  if (!server.WaitForOutput("Connected to session with 1 players")) {
    return state.SkipWithError("the match server did not start");
  }
  Racer racer(backend.gameServer.ToString());
  try {
    racer.Await([](const Json& view) { return view["online"] == Json(true); });
    racer.Do("race");
    racer.Await([](const Json& view) { return view["state"].AsInt() == 2; }, 60);
    racer.Do("hold");
  } catch (const std::exception& error) {
    return state.SkipWithError(error.what());
  }
  for (auto _ : state) {
    // The race goes on in the server's own process, so this one has only to let real time pass.
    std::this_thread::sleep_for(std::chrono::duration<double>(kRacedSeconds));
  }
  // Read before the player leaves, while the server still runs, as its entry in /proc goes when it
  // does. The peak covers its whole life, loading included.
  state.counters["batch_race_memory MB"] = PeakMemory(server.Id()) / 1e6;
  racer.Do("leave");
}
BENCHMARK(BatchMemory)->Name("batch_race_memory")->Iterations(1);

}  // namespace
}  // namespace game
