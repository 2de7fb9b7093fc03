/*
 * Pointer events are sent at interface built from JSON, and the tests then look at clicks, held
 * virtual buttons and scroll positions. Y grows upwards, and the middle of the screen is (360,
 * 640). A drag is two steps: Pull presses and moves but leaves the finger down and returns where
 * it ended, and a PointerReleased at that point finishes the gesture.
 */
#include "engine/scene/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/fade_group.h"
#include "support/interface_test.h"

namespace engine {
namespace {

class PointerTest : public test::InterfaceTest {
 protected:
  // With game time stopped in these tests, coasting and springing back can only pass if they run
  // on unscaled time.
  PointerTest() { Time::SetScale(0); }

  void CountClicks(std::string_view name) {
    counting = The<Button>(name)->onClick.Subscribe([this] { ++clicks; });
  }

  /// A window 400 high on ten buttons 100 high, within something that is dragged sideways.
  void ShowList() {
    // Ten rows of 100 make 1000 of content in a window of 400, so the list scrolls from 0 to 600.
    Show(R"({"name": "Pages", "scroll": {"content": "./Strip", "horizontal": true}, "children": [
      {"name": "Strip", "rect": {"left": 0, "width": 1000}, "children": [
        {"name": "List", "rect": 400, "scroll": "./Items", "children": [
          {"name": "Items", "rect": {"top": 0}, "column": 0, "children": [
            {"name": "Row${index}", "repeat": {"count": 10}, "rect": {"height": 100}, "button": {}}
          ]}]}]}]})");
    list = The<ScrollView>("List");
  }

  int clicks = 0;
  Subscription counting;
  Ref<ScrollView> list;
};

TEST_F(PointerTest, AClickNeedsAPressAndAReleaseOnAButtonThatMayAnswer) {
  // The unnamed panel covers the middle of the button, so a tap there lands on the child and has
  // to be passed up to Go.
  Show(R"({"name": "Group", "fade": 1, "children": [{"name": "Go", "rect": 100, "button": {},
           "children": [{"rect": 50, "panel": {}}]}]})");
  CountClicks("Go");
  Tap("Go");
  EXPECT_EQ(clicks, 1);

  // Go reaches 50 to either side of its middle, so a release 200 to the right is off it and must
  // not click.
  Do(PointerReleased{Pull({360, 640}, {200, 0})});
  Do(PointerPressed{{360, 640}});
  EXPECT_TRUE(The<Button>("Go")->IsPressed());
  // Losing the input lifts the press without a click; the count stays at 1 to the end.
  Do(InputLost{});
  EXPECT_FALSE(The<Button>("Go")->IsPressed());
  The<FadeGroup>("Group")->interactable = false;
  Tap("Go");
  The<FadeGroup>("Group")->interactable = true;
  The<Button>("Go")->SetInteractable(false);
  Tap("Go");
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, TheFrontmostTakesTheTouchWhereItIsDrawn) {
  Show(R"({"name": "Raised", "canvas": 5, "rect": 20, "panel": {}},
          {"name": "Back", "panel": {}},
          {"name": "Turned", "rect": [400, 40], "rotation": [0, 0, 90], "panel": {}},
          {"name": "Flat", "scale": 0, "panel": {}},
          {"rect": {"bottom": 0, "height": 50}, "clip": {},
           "children": [{"name": "Clipped", "rect": 600, "panel": {}}]})");
  // Turned is 40 wide and 400 high once rotated: it holds (360, 800), 160 above its middle, but
  // not (500, 640), which its unrotated box would hold. Clipped reaches past 80, yet the clip ends
  // at 50, so (360, 80) falls through to Back.
  const std::pair<Vec2, std::string> cases[] = {{{360, 640}, "Raised"},
                                                {{360, 800}, "Turned"},
                                                {{500, 640}, "Back"},
                                                {{360, 20}, "Clipped"},
                                                {{360, 80}, "Back"}};
  for (const auto& [point, name] : cases)
    EXPECT_EQ(Interface::Get().TopmostAt(point)->Name(), name);
}

TEST_F(PointerTest, ATapThatClosesAPopupDoesNotReachTheWorld) {
  Show(R"({"name": "Go", "rect": 100, "button": [[".", "SetActive", false]]})");
  Tap("Go");
  ASSERT_FALSE(The("Go")->Object().IsActive());
  // The button is already gone, but the pointer counts as over the interface until the next frame,
  // so the same tap is not taken for one on the world.
  EXPECT_TRUE(Interface::Get().PointerIsOver());
  RunFrames();
  EXPECT_FALSE(Interface::Get().PointerIsOver());
}

TEST_F(PointerTest, TwoFingersHoldTwoVirtualButtons) {
  Show(R"({"rect": {"left": 0, "size": 100}, "hitArea": {}, "virtualButton": "LeftTurn"},
          {"name": "Fire", "rect": {"right": 0, "size": 100}, "button": {}, "virtualButton": "Action"})");
  const VirtualControls& controls = Input::Get().Virtual();
  Do(PointerPressed{{50, 640}, 0});
  Do(PointerPressed{{700, 640}, 1});
  Do(PointerReleased{{700, 640}, 1});
  EXPECT_TRUE(controls.WasReleased("Action"));
  EXPECT_TRUE(controls.IsHeld("LeftTurn"));
  // Finger 0 is still down; hiding the canvas has to let go of the control without a release
  // event.
  canvas->SetActive(false);
  EXPECT_FALSE(controls.IsHeld("LeftTurn"));
}

TEST_F(PointerTest, AFlickScrollsInsteadOfClickingAndCoastsToTheEnd) {
  ShowList();
  CountClicks("Row3");
  Do(PointerReleased{Pull(AreaOf("Row3").Center(), {0, 300})});
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(list->Position(), 300, 40);
  RunFor(3);
  EXPECT_EQ(list->Position(), 600);
  EXPECT_EQ(list->NormalizedPosition(), 0);
}

TEST_F(PointerTest, AListResistsBeingPulledPastItsTopAndSpringsBack) {
  ShowList();
  const Vec2 end = Pull(AreaOf("Row0").Center(), {0, -300});
  // A pull of 300 moves the list by less than half of that once it is past its end.
  EXPECT_THAT(list->Position(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
  Do(PointerReleased{end});
  RunFor(1.5);
  EXPECT_EQ(list->Position(), 0);
}

TEST_F(PointerTest, ASidewaysDragOnAListGoesToWhatHoldsIt) {
  ShowList();
  Pull(AreaOf("Row1").Center(), {-100, 10});
  EXPECT_EQ(list->Position(), 0);
  EXPECT_NEAR(The<ScrollView>("Pages")->Position(), 100, 1);
}

TEST_F(PointerTest, TheWheelAndCodeScrollAList) {
  ShowList();
  // WheelTurned carries no position, so the pointer must be over the list first.
  Do(PointerMoved{AreaOf("List").Center()});
  Do(WheelTurned{-2});
  RunFor(1);
  EXPECT_NEAR(list->Position(), 220, 2);
  list->Reveal(*The("Row8"), 10);
  // Row8 spans 800 to 900; with the margin of 10 its end is at 910, and 910 - 400 = 510. Row1 lies
  // above the window then, so its top, 100, becomes the position.
  EXPECT_NEAR(list->Position(), 510, 0.01);
  list->Reveal(*The("Row1"));
  EXPECT_NEAR(list->Position(), 100, 0.01);
}

}  // namespace
}  // namespace engine
