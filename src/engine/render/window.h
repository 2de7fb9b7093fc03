#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/pixel_rect.h"

struct SDL_Window;

namespace engine {

/// The game's resizable window and its graphics context. Open it before anything is drawn, and
/// close it after the world has ended. Its events are read by the input module.
class Window {
 public:
  /// Without a size it opens in portrait, as large as suits the desktop. Throws
  /// `gpu::GraphicsError`, with one line for the player, when there is no display or no OpenGL
  /// ES 3.
  explicit Window(const std::string& title, std::optional<PixelSize> size = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// The size of the picture, for `Screen::Resize` and a target of kind `Window`.
  PixelSize Size() const;
  /// Pixels per unit of the mouse position; above 1 on dense displays.
  float PixelDensity() const;
  /// Shows what was drawn, without waiting for the display: the main loop keeps the pace.
  void Present();

 private:
  /// Keeps the video system running.
  struct Video {
    Video();
    ~Video();
  };

  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace engine
