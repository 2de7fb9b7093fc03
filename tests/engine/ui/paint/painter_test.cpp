/*
 * Draws panels, text, sprites and textures through a Painter and checks the pixels that come out.
 * Drawing calls are gathered between Begin and Flush, so a test draws first and then calls Shoot,
 * which renders the frame into target and reads it back into shot. Later checks look at that
 * picture, through At in logical positions or through CountPixels over all target pixels. Here y
 * runs downwards from the top.
 */
#include "engine/ui/paint/painter.h"

#include <gtest/gtest.h>

#include "engine/render/gpu/render_target.h"
#include "engine/ui/sprite/sprite_drawing.h"
#include "engine/ui/text/text_layout.h"
#include "support/world_test.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
const Rect kCanvas{{0, 0}, {200, 200}};

class PainterTest : public test::WorldTest {
 protected:
  // Opens the first frame, so a test can draw at once; Shoot opens the next.
  PainterTest() { painter.Begin(kCanvas.Size(), target.Size()); }

  /// Draws over black and starts the next frame.
  void Shoot() {
    target.Bind();
    gpu::ClearColor(kBlack);
    painter.Flush();
    shot = target.Read();
    painter.Begin(kCanvas.Size(), target.Size());
  }

  /// At a logical position; the target has two pixels for each.
  std::string At(int x, int y) const { return shot.At(x * 2, y * 2).ToHex(); }

  // matches yields a bool, added as 0 or 1. The count is in target pixels, four to a logical unit
  // of area.
  int CountPixels(auto matches) const {
    int count = 0;
    for (int y = 0; y < shot.size.y; ++y) {
      for (int x = 0; x < shot.size.x; ++x) count += matches(shot.At(x, y));
    }
    return count;
  }

  gpu::RenderTarget target{{400, 400}, gpu::RenderTarget::Kind::Color};
  Painter painter;
  Bitmap shot;
};

TEST_F(PainterTest, APanelHasRoundCornersAnOutlineAndALip) {
  painter.DrawPanel(kCanvas, {.color = kRed,
                              .radius = 40,
                              .outlineWidth = 5,
                              .outlineColor = kBlue,
                              .lipHeight = 10,
                              .lipColor = kGreen});
  Shoot();
  EXPECT_EQ(At(100, 100), kRed.ToHex());
  EXPECT_EQ(At(100, 8), kRed.ToHex());
  EXPECT_EQ(At(100, 2), kBlue.ToHex());
  EXPECT_EQ(At(100, 190), kGreen.ToHex());
  // (4, 4) lies 36 * sqrt(2), about 51, from the corner's centre at (40, 40), beyond the radius.
  EXPECT_EQ(At(4, 4), kBlack.ToHex());
  // Pixels between blue and black are the smoothed outer edge.
  EXPECT_GT(CountPixels([](Color c) { return c.r + c.g == 0 && c.b > 0.2f && c.b < 0.8f; }), 100);
}

TEST_F(PainterTest, AFadedTurnedPanelShowsNoSeams) {
  painter.state = {.transform = Transform2D::Compose({100, 100}, 17), .alpha = 0.5f};
  // At 17 degrees a half side of 100 * (cos + sin), about 125, covers the canvas, and this one has
  // 140. Pieces that overlapped would blend twice, to 0.75, and a gap would come out darker than
  // 0.5.
  painter.DrawPanel(Rect::Around({0, 0}, {280, 280}), {.color = kRed, .radius = 0});
  Shoot();
  const int even = CountPixels([](Color c) { return std::abs(c.r - 0.5f) < 0.01f; });
  EXPECT_EQ(even, 400 * 400);
}

TEST_F(PainterTest, FillsShowTheirShareFromTheirSide) {
  // A case names a point that shows and one that does not. Turning fills start at the top: 0.125
  // clockwise spans 45 degrees, so (110, 20) at 7 degrees shows, while 0.875 ends at 315, short of
  // (90, 20) at 353.
  const std::tuple<Fill, glm::ivec2, glm::ivec2> cases[] = {
      {{FillMethod::LeftToRight, 0.25f}, {10, 100}, {190, 100}},
      {{FillMethod::RightToLeft, 0.25f}, {190, 100}, {10, 100}},
      {{FillMethod::BottomToTop, 0.5f}, {100, 190}, {100, 10}},
      {{FillMethod::TopToBottom, 0.5f}, {100, 10}, {100, 190}},
      {{FillMethod::Clockwise, 0.125f}, {110, 20}, {90, 20}},
      {{FillMethod::Clockwise, 0.875f}, {20, 100}, {90, 20}},
      {{FillMethod::CounterClockwise, 0.25f}, {90, 20}, {110, 20}},
  };
  for (const auto& [fill, shown, hidden] : cases) {
    painter.DrawPanel(kCanvas, {.fill = fill});
    Shoot();
    EXPECT_EQ(At(shown.x, shown.y), kWhite.ToHex());
    EXPECT_EQ(At(hidden.x, hidden.y), kBlack.ToHex());
    EXPECT_NEAR(CountPixels([](Color c) { return c.r > 0.5f; }) / 160000.0, fill.amount, 0.005);
  }
}

TEST_F(PainterTest, ClippingFollowsTheViewport) {
  // One pixel to a unit here, so the clip covers 40 x 20 pixels. The viewport starts 100 from the
  // left and fills the lower half, so the clip's corner (20, 10) lands at (120, 210), counted from
  // the top.
  painter.Begin(kCanvas.Size(), {200, 200});
  painter.state.clip = {{20, 10}, {60, 30}};
  painter.DrawPanel(kCanvas, {});
  target.Bind({100, 0, 200, 200});
  gpu::ClearColor(kBlack);
  painter.Flush();
  shot = target.Read();
  EXPECT_EQ(CountPixels([](Color c) { return c.r > 0; }), 40 * 20);
  EXPECT_EQ(shot.At(120, 210), kWhite);
}

TEST_F(PainterTest, RowsShareDrawCallsYetWhatOverlapsKeepsItsOrder) {
  const TextLayout label("<sprite=2>120", {.size = 14}, {200, 18});
  for (float top = 0; top < 200; top += 20) {
    painter.DrawPanel(Rect::FromSize({50, top}, {100, 18}), {.color = kBlue, .radius = 4});
    painter.DrawText({0, top}, label, {.outline = 0.1f});
  }
  // Ten rows make twenty drawing calls, and a label mixes a sprite with letters, yet the rows are
  // merged across one another.
  EXPECT_EQ(painter.BatchCount(), 3u);

  // Joined to the blue panels' batch, this one would slip below whatever was drawn after them.
  painter.DrawPanel(Rect::FromSize({50, 0}, {100, 18}), {.color = kRed});
  Shoot();
  for (int x = 52; x < 148; ++x) ASSERT_EQ(At(x, 9), kRed.ToHex());
}

TEST_F(PainterTest, TextStaysSharpWhenScaledUp) {
  painter.state.transform = Transform2D::Compose({0, 0}, 0, Vec2(10));
  painter.DrawText({0, 0}, TextLayout("H", {.size = 20}, {20, 20}));
  Shoot();
  // Solid pixels are fully covered and soft ones form the edges, which must stay thin at ten times
  // the size.
  const int solid = CountPixels([](Color c) { return c.r == 1; });
  const int soft = CountPixels([](Color c) { return c.r > 0 && c.r < 1; });
  EXPECT_GT(soft, 0);
  EXPECT_LT(soft * 10, solid);
}

TEST_F(PainterTest, AnOutlineNeverCoversANeighboursLetter) {
  const TextLayout text("<color=#f00>AVA", {.size = 80}, kCanvas.Size());
  // A fully red pixel belongs to a letter. An outline or drop falling on a neighbour would bring
  // the count below that of the plain text.
  const auto isLetter = [](Color c) { return c.r == 1; };
  painter.DrawText({0, 0}, text);
  Shoot();
  const int plain = CountPixels(isLetter);
  painter.DrawText({0, 0}, text, {.outlineColor = kBlue, .outline = 0.18f, .drop = 0.1f});
  Shoot();
  EXPECT_EQ(CountPixels(isLetter), plain);
  EXPECT_GT(CountPixels([](Color c) { return c == kBlue; }), plain);
}

TEST_F(PainterTest, ATargetsPictureComesOutUpright) {
  gpu::RenderTarget source({200, 200}, gpu::RenderTarget::Kind::Color);
  source.Bind();
  gpu::ClearColor(kBlue);
  painter.DrawPanel({{0, 0}, {200, 100}}, {.color = kRed});
  // Flush draws into the bound target, here source; Shoot binds the other one again.
  painter.Flush();

  painter.DrawTexture(kCanvas, source.GetTexture());
  Shoot();
  EXPECT_EQ(At(100, 20), kRed.ToHex());
  EXPECT_EQ(At(100, 180), kBlue.ToHex());
}

TEST_F(PainterTest, SpritesSurviveTheAtlasFillingUp) {
  for (int frame = 0; frame < 56; ++frame) {
    // Each frame brings a newly made drawing, while disc is asked for again and must still come
    // out whole and green.
    const Sprite fresh("", std::make_shared<SpriteDrawing>());
    painter.DrawSprite(kCanvas, fresh);
    painter.DrawSprite(Rect::Around({100, 100}, {20, 20}), Sprite::Named("disc"), {.tint = kGreen});
    Shoot();
    ASSERT_EQ(At(100, 100), kGreen.ToHex());
  }
}

}  // namespace
}  // namespace engine
