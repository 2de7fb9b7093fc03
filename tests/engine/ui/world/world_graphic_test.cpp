/*
 * Discs, bars and texts are placed in a world, the frame is captured and its pixels are measured
 * in metres. The fixture sets up the screen and an orthographic camera whose scale AreaOf relies
 * on, so the numbers in both have to change together. Each capture shows the current state, which
 * lets a test change a field and simply measure again.
 */
#include "engine/core/rect.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/ui/world/world_bar.h"
#include "engine/ui/world/world_text.h"
#include "support/world_test.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};

/// A camera at -Z shows the metres from -5 to 5 across, 20 pixels each, on black.
class WorldGraphicTest : public test::WorldTest {
 protected:
  // Orthographic size 10 is half the height: 20 metres over 400 pixels gives 20 pixels a metre,
  // and 200 pixels across give 10 metres.
  WorldGraphicTest() {
    Screen::Get().Resize({200, 400});
    AddFile("models/wall", R"({"parts": [{"box": [4, 4, 1], "color": "#00f"}]})");
    Spawn(R"({"position": [0, 0, -20], "components": [{"type": "Camera", "orthographic": true,
              "orthographicSize": 10, "background": "Color", "backgroundColor": "#000"}]})");
  }

  static Color AtMiddle() { return Graphics::Get().Capture().At(100, 200); }

  /// In metres, the box around all that shows in `color`.
  static Rect AreaOf(Color color) {
    // The box starts inside out, so the first matching pixel sets it and no match leaves it empty.
    // Colours must match exactly; blended edge pixels are missed, which is why the tests allow
    // some tolerance.
    const Bitmap shot = Graphics::Get().Capture();
    Rect area{Vec2(kInfinity), Vec2(-kInfinity)};
    for (int y = 0; y < shot.size.y; ++y) {
      for (int x = 0; x < shot.size.x; ++x) {
        // The lower left corner of the pixel, with y turned upwards: pixel (100, 199) starts at
        // (0, 0) and pixel (0, 399) at (-5, -10). A pixel is 0.05 metres wide.
        const Vec2 corner = Vec2(x - 100, 199 - y) / 20.0f;
        if (shot.At(x, y) == color) area = area.Union(Rect::FromSize(corner, Vec2(0.05f)));
      }
    }
    return area;
  }

  Ref<WorldGraphic> SpawnDisc(std::string_view color, float z) {
    return Spawn<WorldGraphic>(fmt::format(
        R"({{"position": [0, 0, {}], "components":
             [{{"type": "SpriteRenderer", "sprite": "disc", "size": 2, "color": "{}"}}]}})",
        z, color));
  }
};

TEST_F(WorldGraphicTest, ABillboardKeepsItsSizeAndOffsetHoweverItsObjectTurns) {
  const Ref<WorldGraphic> disc = SpawnDisc("#f00", 0);
  disc->offset = {1, 2};
  disc->Object().SetEuler({0, 60, 0});
  EXPECT_NEAR(AreaOf(kRed).Width(), 2, 0.2);
  EXPECT_NEAR(glm::distance(AreaOf(kRed).Center(), Vec2(1, 2)), 0, 0.1);

  disc->billboard = false;
  // Without the billboard the turn of 60 degrees shows: 2 * cos(60°) = 1.
  EXPECT_NEAR(AreaOf(kRed).Width(), 1, 0.2);
}

TEST_F(WorldGraphicTest, TheNearerCoversUnlessOrderSaysOtherwise) {
  // The camera looks from z = -20, so -1 is nearer than 1.
  SpawnDisc("#f00", -1);
  const Ref<WorldGraphic> far = SpawnDisc("#0f0", 1);
  EXPECT_EQ(AtMiddle(), kRed);
  ++far->order;
  EXPECT_EQ(AtMiddle(), kGreen);
}

TEST_F(WorldGraphicTest, WallsHideAllButWhatIsOnTop) {
  Spawn(R"({"model": "wall", "position": [0, -2, 0]})");
  // At z = 3 the disc is farther from the camera than the wall, which hides it until it is drawn
  // on top.
  const Ref<WorldGraphic> disc = SpawnDisc("#f00", 3);
  EXPECT_NE(AtMiddle(), kRed);
  disc->onTop = true;
  EXPECT_EQ(AtMiddle(), kRed);
}

TEST_F(WorldGraphicTest, OneThatHidesUnderTheInterfaceGoesWhollyWhereSomeOfItIsUnderAControl) {
  const Ref<WorldGraphic> disc = SpawnDisc("#f00", 0);
  disc->hideUnderInterface = true;
  // Over the left of the disc, which is in the middle of the screen.
  const Ref<SceneObject> control = Spawn(R"({"canvas": {}, "children": [
      {"name": "Control", "rect": {"left": 0, "top": 0, "bottom": 0, "width": 380}, "hitArea": {}}]})");
  // The control covers a part of the disc, yet no red may be left: it hides as a whole or not at
  // all.
  EXPECT_TRUE(AreaOf(kRed).IsEmpty());

  control->SetActive(false);
  EXPECT_NEAR(AreaOf(kRed).Width(), 2, 0.2) << "clear of it";
  control->SetActive(true);
  disc->hideUnderInterface = false;
  EXPECT_FALSE(AreaOf(kRed).IsEmpty()) << "peeping out beside it";
}

TEST_F(WorldGraphicTest, ABarFillsFromTheLeft) {
  const auto bar =
      Spawn<WorldBar>(R"({"components": [{"type": "WorldBar", "size": [8, 1], "color": "#0f0"}]})");
  bar->SetValue(0.5f);
  // A bar 8 wide around the origin runs from -4 to 4, so half full it ends at 0.
  EXPECT_LT(AreaOf(kGreen).min.x, -3.5f);
  EXPECT_NEAR(AreaOf(kGreen).max.x, 0, 0.1);
  bar->SetValue(std::nanf(""));
  // A value that is not a number shows an empty bar.
  EXPECT_TRUE(AreaOf(kGreen).IsEmpty());
}

TEST_F(WorldGraphicTest, ATextFollowsChangesAndStaysWithinItsWidth) {
  const auto text = Spawn<WorldText>(R"({"components":
      [{"type": "WorldText", "text": "1", "size": 2, "maxWidth": 6, "color": "#f00"}]})");
  EXPECT_LT(AreaOf(kRed).Width(), 1);
  text->SetText("1234567890");
  // Ten digits of size 2 are wider than 6, so the text shrinks to fit.
  EXPECT_NEAR(AreaOf(kRed).Width(), 5.8, 0.25);
  EXPECT_NEAR(glm::length(AreaOf(kRed).Center()), 0, 0.15);
  text->align = TextAlign::Right;
  // Alignment is about the object's position: aligned right, the text ends at x = 0, where before
  // it was centred there.
  EXPECT_NEAR(AreaOf(kRed).max.x, 0, 0.2);
}

TEST_F(WorldGraphicTest, APortraitTakenInTheMiddleOfAFrameLeavesTheRestOfItAlone) {
  AddFile("templates/wall", R"({"children": [{"model": "wall"}]})");
  // A second, transparent wall elsewhere in the frame gives the portrait something to disturb.
  Spawn(R"({"position": [0, 6, 0], "components": [{"type": "MeshRenderer", "model": "wall",
            "material": {"blending": "Transparent"}}]})");
  for (const char* subject : {"model:wall", "template:wall"}) {
    const Ref<SceneObject> sign = Spawn(fmt::format(
        R"({{"components": [{{"type": "SpriteRenderer", "sprite": "{}", "size": 4, "order": -1}}]}})",
        subject));
    const Bitmap first = Graphics::Get().Capture();
    EXPECT_GT(first.At(100, 200).b, 0.4f) << subject;
    // The first frame with the sign must match the next in every pixel; a trace left by taking the
    // portrait would make them differ.
    EXPECT_TRUE(first.pixels == Graphics::Get().Capture().pixels) << subject;
    // The sign goes at once, so it cannot be in the picture of the next subject.
    sign->DestroyNow();
  }
}

}  // namespace
}  // namespace engine
