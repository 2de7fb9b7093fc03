/*
 * Checks that a Screen keeps a logical width of 720 over windows of several shapes, centring its
 * viewport once the window is wider than 3:4.
 */
#include "engine/render/screen.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ScreenTest, Is720WideAndGetsBarsBeyondThreeToFour) {
  struct Case {
    PixelSize window;
    PixelRect viewport;
    float logicalHeight;
  };
  // 1920 x 1080 leaves a viewport 1080 * 3 / 4 = 810 wide, set in by (1920 - 810) / 2 = 555.
  for (const Case& shape :
       {Case{{540, 960}, {0, 0, 540, 960}, 1280}, Case{{720, 1600}, {0, 0, 720, 1600}, 1600},
        Case{{960, 1280}, {0, 0, 960, 1280}, 960}, Case{{1920, 1080}, {555, 0, 810, 1080}, 960}}) {
    Screen screen;
    screen.Resize(shape.window);
    EXPECT_EQ(screen.Viewport(), shape.viewport);
    EXPECT_FLOAT_EQ(screen.Size().y, shape.logicalHeight);
    const Vec2 topRight = screen.FromWindow({shape.viewport.x + shape.viewport.width, 0});
    EXPECT_FLOAT_EQ(topRight.x, 720);
    EXPECT_FLOAT_EQ(topRight.y, shape.logicalHeight);
  }
}

}  // namespace
}  // namespace engine
