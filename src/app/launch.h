#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/wall_clock.h"
#include "platform/faults.h"

namespace engine {
class Window;
}

/// The one place that wires a run together. The window, the match server, playtests and tests all
/// make a `World`, then call `StartPlatform` and `StartGame`.
namespace app {

enum class Driver {
  Window,
  /// No window and no sound; a frame is drawn only when asked for.
  Offscreen,
  /// The match server: as offscreen, and it saves nothing.
  Batch,
};

/// How a run is started.
struct Launch {
  Driver driver = Driver::Window;
  std::filesystem::path dataFolder;
  /// The command line, without the program's name.
  std::vector<std::string> arguments;
  std::uint64_t seed = 0;
  /// For the virtual clock: all that happens follows from the seed and the clock.
  bool isLockstep = false;
  /// Empty for the first of project.json.
  std::string firstScene;
};

/// Provides the clock, the random generator, the device and the outside services. `clock` and
/// `faults` must outlive the world. Throws, with one line for the player, when it cannot.
void StartPlatform(const Launch& launch, engine::WallClock& clock, const platform::Faults& faults);

/// Starts the engine's systems on the chosen drivers and loads the first scene.
void StartGame(const Launch& launch, engine::Window* window = nullptr);

}  // namespace app
