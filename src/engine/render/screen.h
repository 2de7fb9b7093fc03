#pragma once

#include "engine/render/pixel_rect.h"

namespace engine {

/// The shape of the picture. The game measures it in logical pixels: 720 across, as many up as the
/// window's shape gives, from the bottom left corner. A window wider than 3:4 has bars at its
/// sides.
class Screen {
 public:
  static constexpr float kWidth = 720;
  static constexpr PixelSize kDefaultSize{720, 1280};

  /// The margins that a notch or a gesture bar covers, in logical pixels.
  struct Insets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
  };

  /// This run's screen; 720x1280 until it is resized.
  static Screen& Get();

  void Resize(PixelSize newWindowSize);

  /// The logical size.
  Vec2 Size() const;
  float Aspect() const { return kWidth / Size().y; }
  /// Window pixels per logical pixel.
  float Scale() const;
  PixelSize WindowSize() const { return windowSize; }
  /// The part of the window that holds the picture.
  PixelRect Viewport() const;
  /// The logical position of a window pixel counted from the top left, as pointers report it.
  Vec2 FromWindow(Vec2 pixel) const;

  Insets safeAreaInsets;

 private:
  PixelSize windowSize = kDefaultSize;
};

}  // namespace engine
