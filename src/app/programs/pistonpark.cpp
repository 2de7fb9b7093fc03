// The game in its window, or with -batchmode the headless match server.

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <random>

#include <fmt/format.h>

#include "app/launch.h"
#include "app/main_loop.h"
#include "app/quit_signals.h"
#include "app/register_types.h"
#include "engine/content/content_files.h"
#include "engine/render/window.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "platform/storage/data_folder.h"

namespace {

using Arguments = std::vector<std::string>;
using engine::ContentFiles;

constexpr std::string_view kUsage = R"(usage: pistonpark [-content=FOLDER] [-scene=NAME]
       pistonpark [RELAY_HOST:PORT] -batchmode -gameMode=N -level=NAME [-sessionId=N] [-numBots=N]
  -content    lay a folder over the game's content
  -scene      start with this scene
  -batchmode  run as a match server, without a window
The data folder is $PISTONPARK_HOME, by default $XDG_DATA_HOME/pistonpark.
)";

bool Has(const Arguments& arguments, std::string_view flag) {
  return std::ranges::find(arguments, flag) != arguments.end();
}

std::string ValueOf(const Arguments& arguments, std::string_view prefix) {
  std::string value;
  for (const std::string& argument : arguments) {
    if (argument.starts_with(prefix)) value = argument.substr(prefix.size());
  }
  return value;
}

ContentFiles FindContent(const Arguments& arguments) {
  ContentFiles files;
  files.AddFolder(ContentFiles::BesideProgram("content"));
  if (const std::string extra = ValueOf(arguments, "-content="); !extra.empty()) {
    files.AddFolder(extra);
  }
  return files;
}

/// The names of the scenes that a match is played on: the race tracks and the arenas of the
/// knockout, crown tag and football. The boot, the cities and the online menu are no levels.
constexpr std::array<std::string_view, 3> kLevelKinds = {"Racing_", "Elimination_", "Arena_"};

bool IsLevel(std::string_view scene) {
  return std::ranges::any_of(kLevelKinds, [&](std::string_view kind) {
    return scene.size() > kind.size() && scene.starts_with(kind);
  });
}

/// A match server hosts only a level that the game has: it is looked up, never opened as a path.
/// The refusal says it in the words that the match server logs for a scene that it lacks.
void CheckLevel(const Arguments& arguments) {
  if (!Has(arguments, "-batchmode")) return;
  const std::string level = ValueOf(arguments, "-level=");
  const std::vector<std::string> scenes = engine::Scenes::Names();
  if (!IsLevel(level) || std::ranges::find(scenes, level) == scenes.end()) {
    throw std::runtime_error(
        fmt::format("Don't have the requested scene ({}) to load, going to exit.", level));
  }
}

int Run(const Arguments& arguments) {
  const app::Launch launch{
      .driver = Has(arguments, "-batchmode") ? app::Driver::Batch : app::Driver::Window,
      .dataFolder = platform::DataFolder::DefaultPath(),
      .arguments = arguments,
      .seed = std::random_device()(),
      .firstScene = ValueOf(arguments, "-scene=")};
  engine::SystemClock clock;
  const platform::Faults noFaults;

  // The window outlives the world, but opens only once the data folder is known to be ours.
  std::optional<engine::Window> window;
  engine::World world(app::AllTypes(), FindContent(arguments));
  CheckLevel(arguments);
  app::StartPlatform(launch, clock, noFaults);
  if (launch.driver == app::Driver::Window) window.emplace("Piston Park");
  engine::Window* shownIn = window ? &*window : nullptr;
  app::StartGame(launch, shownIn);
  return app::MainLoop(world, shownIn).Run();
}

}  // namespace

int main(int argc, char** argv) {
  const Arguments arguments(argv + 1, argv + argc);
  if (Has(arguments, "--help")) {
    fmt::print("{}", kUsage);
    return 0;
  }
  app::CatchQuitSignals();
  try {
    return Run(arguments);
  } catch (const std::exception& error) {
    fmt::print(stderr, "pistonpark: {}\n", error.what());
    return 1;
  }
}
