/*
 * Opens a window with an OpenGL ES 3 context through SDL and measures it in pixels. The order of
 * the members in `Window` carries the lifetime: the video system starts first, then the window
 * opens, then the context is made on it, and destruction runs the other way. A failure on the way
 * is thrown as `gpu::GraphicsError`.
 */
#include "engine/render/window.h"

#include <string_view>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/render/gpu/context.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

constexpr PixelSize kSmallestWindow{180, 320};
constexpr float kShareOfDesktop = 0.9f;

/// With no display SDL falls back on drivers that show nothing.
bool ShowsNothing(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

/// Without its runtime folder Wayland cannot work, and trying it prints a complaint of its own.
void SkipHopelessDrivers() {
  const bool mayHaveWayland = SDL_getenv("XDG_RUNTIME_DIR") || SDL_getenv("WAYLAND_DISPLAY");
  if (mayHaveWayland || std::string_view(SDL_GetPlatform()) != "Linux") return;
  // Limits SDL to these drivers, tried from left to right, so it has to be set before the video
  // system starts.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
}

PixelSize SizeForDesktop() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Screen::kDefaultSize;
  // Each axis gives the ratio of the usable desktop to the default size. The smaller one scales
  // both axes, which keeps the proportions, and the cap of 1 never enlarges: ratios of 1.8 and 0.6
  // give 0.6 of the default size.
  const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop / Vec2(Screen::kDefaultSize);
  return Vec2(Screen::kDefaultSize) * std::min({room.x, room.y, 1.0f});
}

SDL_Window* OpenWindow(const std::string& title, PixelSize size) {
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                          size.y,
                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

Window::Video::Video() {
  // The main loop answers SIGINT and SIGTERM itself, with or without a window.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SkipHopelessDrivers();
  const bool hasStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  const bool isDriverChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
  // A driver named in the environment is accepted even if it shows nothing, so a run without a
  // display remains possible on request.
  if (hasStarted && (isDriverChosen || !ShowsNothing(SDL_GetCurrentVideoDriver()))) return;
  // The destructor does not run for an object whose constructor throws, so the video system is
  // shut down here.
  if (hasStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw gpu::GraphicsError("There is no display to open a window on.");
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::string& title, std::optional<PixelSize> size)
    : window(OpenWindow(title, size.value_or(SizeForDesktop())), SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext) {
  // Without a window the context is null as well, so this one check covers both failures.
  if (!context) {
    throw gpu::GraphicsError(fmt::format("OpenGL ES 3 is not available ({}).", SDL_GetError()));
  }
  SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.x, kSmallestWindow.y);
  SDL_GL_SetSwapInterval(0);
}

Window::~Window() = default;

PixelSize Window::Size() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
  return size;
}

float Window::PixelDensity() const {
  int width = 0;
  SDL_GetWindowSize(window.get(), &width, nullptr);
  // A drawable 2000 pixels wide in a window 1000 units wide gives 2. A width of 0 gives 1 and
  // avoids the division.
  return width > 0 ? static_cast<float>(Size().x) / static_cast<float>(width) : 1;
}

void Window::Present() { SDL_GL_SwapWindow(window.get()); }

}  // namespace engine
