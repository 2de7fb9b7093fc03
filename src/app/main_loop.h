#pragma once

#include "app/frame_pacer.h"
#include "engine/input/device_events.h"

namespace engine {
class Window;
class World;
}  // namespace engine

namespace app {

/// Runs a world in real time, in a window or without one.
class MainLoop {
 public:
  /// `window` is null for the match server.
  MainLoop(engine::World& world, engine::Window* window);

  /// Goes on until the game, the player or a signal asks to quit. Returns the exit status.
  int Run();

 private:
  void HandleWindowEvents();
  void Handle(engine::WindowEvent event);

  engine::World& world;
  engine::Window* window;
  engine::DeviceEvents events;
  FramePacer pacer;
};

}  // namespace app
