/*
 * Fits the picture into the window and converts window pixels to logical ones, working everything
 * out afresh from the window size.
 */
#include "engine/render/screen.h"

#include "engine/scene/per_run.h"

namespace engine {

Screen& Screen::Get() { return Service<Screen>(); }

// At a height of 1 the viewport's width would be 1 * 3 / 4 = 0, and Size and FromWindow would
// divide by a scale of 0.
void Screen::Resize(PixelSize newWindowSize) { windowSize = glm::max(newWindowSize, 2); }

Vec2 Screen::Size() const { return {kWidth, static_cast<float>(windowSize.y) / Scale()}; }

float Screen::Scale() const { return static_cast<float>(Viewport().width) / kWidth; }

PixelRect Screen::Viewport() const {
  // A window of 1600 by 1200 gives a width of 900, bars of 350 and a scale of 1.25.
  const int width = std::min(windowSize.x, windowSize.y * 3 / 4);
  return {(windowSize.x - width) / 2, 0, width, windowSize.y};
}

Vec2 Screen::FromWindow(Vec2 pixel) const {
  const Vec2 topLeft(Viewport().x, windowSize.y);
  return Vec2(pixel.x - topLeft.x, topLeft.y - pixel.y) / Scale();
}

}  // namespace engine
