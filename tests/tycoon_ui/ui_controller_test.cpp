/*
 * Checks how the UI controller moves the camera, raises floating texts and covers the screen while
 * loading. Each test starts an action, lets game time run and then reads positions, flags or draw
 * order, so the length of each run decides which phase is seen. The camera cases also follow the
 * touch control, which is off during a glide and comes back only if no popup is open at its end.
 */
#include "engine/camera/touch_camera.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/world/world_text.h"
#include "support/in_city_test.h"

namespace game {
namespace {

using UIControllerTest = test::InCityTest;

TEST_F(UIControllerTest, AGlideTurnsToItsNewestGoalAndEndsOnce) {
  int arrivals = 0;
  // The handle is held to the end of the test, so that a late second arrival would be counted too.
  const Subscription counter = UIController::CameraMoveFinished.Subscribe([&] { ++arrivals; });
  const SceneObject& camera = Ui().mainCamera->Object();
  const float height = camera.Position().y;
  Ui().MoveCameraToBus();
  RunFor(0.5);
  EXPECT_FALSE(Ui().mobileTouchCamera->IsEnabled());
  // The first glide is still under way after half a second, so this call has to redirect it rather
  // than start from rest.
  Ui().MoveCameraTo({19, 3, 22});
  RunUntil([&] { return arrivals > 0; });
  // The camera keeps its own height; the goal's y of 3 does not change it.
  EXPECT_NEAR(camera.Position().y, height, 0.01);
  EXPECT_NEAR(Ui().mainCamera->orthographicSize, 20, 0.01);
  // The goal lies across the middle, low enough for a marker over it to clear the top buttons.
  const Vec3 seen = Ui().mainCamera->WorldToScreenPoint({19, 0, 22});
  const Vec2 screen = Ui().mainCamera->ScreenSize();
  EXPECT_NEAR(seen.x, screen.x / 2, 20);
  // A smaller y is lower on the screen: at a height of 1280 the point must lie below 600.
  EXPECT_LT(seen.y, screen.y / 2 - 40);
  RunFor(1);
  EXPECT_EQ(arrivals, 1);
  EXPECT_TRUE(Ui().mobileTouchCamera->IsEnabled());
}

TEST_F(UIControllerTest, AGlideThatEndsBehindAPopupLeavesTheCameraLocked) {
  Ui().MoveCameraToBus();
  // Opened while the glide is still running, so the end of the glide must not hand touch control
  // back.
  Ui().Popup(PopupType::YesNo);
  RunFor(5);
  EXPECT_FALSE(Ui().mobileTouchCamera->IsEnabled());
}

TEST_F(UIControllerTest, AFloatingTextRisesAndRemovesItself) {
  Ui().TextFX("+12", {3, 0, 4});
  RunFor(0.5);
  const Ref<WorldText> text =
      FindObject("FloatingText(Clone)")->GetComponentInChildren<WorldText>();
  EXPECT_EQ(text->GetText(), "+12");
  EXPECT_EQ(text->Object().Position().x, 3);
  // The text started at height 0, so anything above 1 shows the rise, while x has to stay exactly
  // where it was.
  EXPECT_GT(text->Object().Position().y, 1);
  RunFor(2);
  EXPECT_FALSE(text);
}

// The cash that the manager brings in rises from the office door through the sign over it: the
// sign's words and level stay readable over the number.
TEST_F(UIControllerTest, TheManagersCashRisesBehindTheOfficeSign) {
  const Ref<SceneObject> office = FindObject("Office");
  Ui().TextFX("62.3", office->Find("Checkout")->Position());
  RunFrames(3);
  const Ref<WorldText> cash =
      FindObject("FloatingText(Clone)")->GetComponentInChildren<WorldText>();
  const Camera& camera = *Ui().mainCamera;
  // Being on top weighs as much as 1000 steps of order: a text on top with order 5 ranks 1005 and
  // beats a plain one with order 900.
  const auto drawnOrder = [](const WorldText& text) {
    return text.order + (text.onTop ? 1000 : 0);
  };
  for (const char* path : {"Sign", "Sign/Level"}) {
    SCOPED_TRACE(path);
    const Ref<WorldText> sign = office->Find(path)->GetComponent<WorldText>();
    EXPECT_GT(drawnOrder(*sign), drawnOrder(*cash));
  }
  const Ref<WorldText> sign = office->Find("Sign")->GetComponent<WorldText>();
  // Draw order matters only if the two really meet, so the areas are sampled every tenth of a
  // second, up to fifteen times, or until the number has removed itself.
  bool passed = false;
  for (int step = 0; step < 15 && cash; ++step, RunFor(0.1)) {
    passed = passed || sign->ScreenArea(camera).Overlaps(cash->ScreenArea(camera));
  }
  EXPECT_TRUE(passed) << "the number rises through the sign";
}

TEST_F(UIControllerTest, TheLoadingOverlayStaysWhenItIsShownWhileLeaving) {
  const Ref<LoadingOverlay> overlay = FindComponent<LoadingOverlay>();
  // The overlay is shown again at two moments after a hide. Three seconds later nothing left of
  // that hide may have closed it or shifted its cover.
  for (const double sinceHide : {0.5, 1.5}) {
    Ui().LoadingOverlayShow();
    Ui().LoadingOverlayHide();
    RunFor(sinceHide);
    Ui().LoadingOverlayShow();
    RunFor(3);
    ASSERT_TRUE(overlay->IsShowing());
    EXPECT_EQ(overlay->Object().Find("Cover")->GetComponent<UiRect>()->Offset(), Vec2(0));
  }
}

}  // namespace
}  // namespace game
