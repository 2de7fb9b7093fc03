/*
 * Drives a world in real time until the world or a signal asks to quit. Each turn waits for the
 * pacer, passes the window's events to the screen, the audio and the world, then runs a frame
 * unless the world is paused.
 */
#include "app/main_loop.h"

#include "app/quit_signals.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/scene/world.h"

namespace app {

using engine::Screen;
using engine::Vec2;
using engine::WindowEvent;

MainLoop::MainLoop(engine::World& world, engine::Window* window)
    : world(world), window(window), events([window](Vec2 point) {
        // Without a window this would dereference null; Run polls the events only when there is
        // one. At a pixel density of 2, point (100, 50) becomes (200, 100).
        return Screen::Get().FromWindow(point * window->PixelDensity());
      }) {}

int MainLoop::Run() {
  while (!world.QuitStatus() && !WasQuitSignalled()) {
    const double seconds = pacer.WaitForNextFrame();
    if (window) HandleWindowEvents();
    // As on a phone, a minimised game stands still; it counts the time away by the wall clock.
    if (!world.IsPaused()) world.RunFrame(seconds);
  }
  world.AnnounceQuit();
  // After a signal the world may hold no status, and the program then returns 0.
  return world.QuitStatus().value_or(0);
}

void MainLoop::HandleWindowEvents() {
  for (const WindowEvent event : events.Poll(engine::Input::Get())) Handle(event);
}

void MainLoop::Handle(WindowEvent event) {
  switch (event) {
    case WindowEvent::Resized:
      return Screen::Get().Resize(window->Size());
    case WindowEvent::Minimised:
    case WindowEvent::Restored:
      engine::Audio::Get().SetPaused(event == WindowEvent::Minimised);
      return world.SetPaused(event == WindowEvent::Minimised);
    case WindowEvent::FocusGained:
    case WindowEvent::FocusLost:
      return world.SetFocused(event == WindowEvent::FocusGained);
    case WindowEvent::QuitRequested:
      return world.RequestQuit();
  }
}

}  // namespace app
