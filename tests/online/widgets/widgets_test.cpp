/*
 * Tests the popup, the tab view and the two carousels alone, on small scenes written as JSON. The
 * `Make` helpers build the tabs and rings, with doubled braces where the format needs a plain one.
 * Tests call the widgets' methods or send drag events by hand, then run time so that fades and
 * turns can end. What was chosen is checked at once, and positions after the movement. Drags
 * depend on elapsed time, so the pause between the start and the move decides whether one is quick
 * or slow.
 */
#include <set>

#include "engine/ui/fade_group.h"
#include "engine/ui/ui_rect.h"
#include "online/widgets/complex_carousel.h"
#include "online/widgets/create_carousel.h"
#include "online/widgets/popup.h"
#include "online/widgets/tab_button.h"
#include "online/widgets/tab_page.h"
#include "online/widgets/tab_view.h"
#include "support/world_test.h"

namespace game {
namespace {

using PopupTest = test::WorldTest;

TEST_F(PopupTest, FadesInAndOutAndRunsItsCallbacksOnceInOrder) {
  const Ref<Popup> popup =
      Spawn<Popup>(R"({"name": "Box", "active": false, "components": [{"type": "Popup"}]})");
  std::vector<std::string> calls;
  // The box starts inactive, so opening has to activate it before it can fade in.
  popup->Open([&] { calls.emplace_back("onClose"); });
  EXPECT_TRUE(popup->Object().IsActive());
  RunFor(Popup::kFadeSeconds + 0.05);
  EXPECT_FLOAT_EQ(popup->Object().GetComponent<FadeGroup>()->alpha, 1);

  popup->Close([&] { calls.emplace_back("callback"); });
  // This second close comes during the fade of the first. It is ignored and its callback is
  // dropped, so a double click can't run things twice.
  popup->Close([&] { calls.emplace_back("second click"); });
  RunFor(Popup::kFadeSeconds + 0.05);
  EXPECT_FALSE(popup->Object().IsActive());
  // The callback given to `Close` comes before the one given to `Open`.
  EXPECT_EQ(calls, (std::vector<std::string>{"callback", "onClose"}));
  popup->Close();
  RunFor(1);
  EXPECT_EQ(calls.size(), 2) << "a closed popup ignores Close";
}

TEST_F(PopupTest, OpeningAgainRunsTheOnCloseThatStillWaits) {
  const Ref<Popup> popup =
      Spawn<Popup>(R"({"name": "Box", "active": false, "components": [{"type": "Popup"}]})");
  int first = 0;
  int second = 0;
  popup->Open([&] { ++first; });
  RunFor(0.05);
  // Opening over an open popup runs the waiting `onClose` at once, so the first caller is not
  // forgotten when its callback is replaced.
  popup->Open([&] { ++second; });
  EXPECT_EQ(first, 1);
  popup->Close();
  // Half way through the fade-out, the close has begun but its callbacks have not run.
  RunFor(Popup::kFadeSeconds / 2);
  popup->Open();
  EXPECT_EQ(second, 1) << "a close cut short by an opening still pays";
  RunFor(1);
  // The close that was cut short must not go on to hide the popup after it was opened again.
  EXPECT_TRUE(popup->Object().IsActive());
  EXPECT_EQ(first + second, 2);
}

// Counts the calls a page gets, so the tests can tell a missing hook from one that ran twice.
class Hooks : public TabPage {
 public:
  void OnTabPageEnter() override { ++entered; }
  void OnTabPageLeave() override { ++left; }
  int entered = 0;
  int left = 0;
};

class TabViewTest : public test::WorldTest {
 protected:
  // Registers the type, so that the scene's JSON can name `Hooks` as a component.
  void SetUp() override { AddTypes<Hooks>(); }

  // Builds four tabs in a view 800 wide. Pages, buttons and tabs are numbered alike from 0, and
  // the tabs refer to the other two by path, so the names have to match.
  Ref<TabView> Make(int defaultTab) {
    std::string tabs;
    std::string buttons;
    std::string pages;
    for (int i = 0; i < 4; ++i) {
      const std::string comma = i ? "," : "";
      pages += comma +
               fmt::format(
                   R"({{"name": "Page{}", "rect": {{}}, "components": [{{"type": "Hooks"}}]}})", i);
      buttons +=
          comma +
          fmt::format(
              R"({{"name": "Button{0}", "rect": [100, 80], "panel": "#FFFFFF", "components": [{{"type":
          "TabButton", "label": "./Label", "background": "."}}], "children": [{{"name": "Label",
          "text": {{"literal": "{0}"}}}}]}})",
              i);
      tabs +=
          comma +
          fmt::format(
              R"({{"tabId": "Tab{0}", "page": "./Pages/Page{0}", "tabBarButton": "./Bar/Button{0}"}})",
              i);
    }
    return Spawn<TabView>(fmt::format(
        R"({{"name": "View", "rect": [800, 600], "components": [{{"type": "TabView",
        "content": "./Pages", "defaultTab": {}, "tabs": [{}]}}], "children": [
        {{"name": "Pages", "rect": {{}}, "children": [{}]}}, {{"name": "Bar", "row": 0, "children": [{}]}}]}})",
        defaultTab, tabs, pages, buttons));
  }

  static Hooks& Page(TabView& view, int i) { return *view.tabs[i].page->GetComponent<Hooks>(); }
};

TEST_F(TabViewTest, SelectingClampsAndTellsBothPages) {
  const Ref<TabView> view = Make(0);
  RunFor(0.5);
  EXPECT_FLOAT_EQ(view->pageWidth, 800);
  EXPECT_EQ(Page(*view, 0).entered + Page(*view, 0).left, 0) << "no hook for the first page";
  // There are four tabs, so 7 is brought down to the last index, 3.
  view->Select(7);
  EXPECT_EQ(view->selected(), 3);
  EXPECT_EQ(Page(*view, 0).left, 1);
  EXPECT_EQ(Page(*view, 3).entered, 1);
  // `RotateLeft` goes towards higher numbers and stops at the last tab; it does not wrap to the
  // first.
  view->RotateLeft();
  EXPECT_EQ(view->selected(), 3);
  RunFor(0.5);
  // The scroll position is the middle of the chosen page: (3 + 0.5) × 800 = 2800.
  EXPECT_NEAR(view->scrollPos, 3.5 * 800, 0.01);
  EXPECT_NEAR(view->tabs[3].page->GetComponent<UiRect>()->Offset().x, 0, 0.01);
  // A page's offset is its own middle less the scroll position: 2000 − 2800 = −800, one page to
  // the left.
  EXPECT_NEAR(view->tabs[2].page->GetComponent<UiRect>()->Offset().x, -800, 0.01);

  view->tabs[1].tabBarButton->Select();
  EXPECT_EQ(view->selected(), 1);
  // The result points into `tabs` itself and is not a copy; an unknown id gives null.
  EXPECT_EQ(view->GetTab("Tab2"), &view->tabs[2]);
  EXPECT_EQ(view->GetTab("Nope"), nullptr);
}

TEST_F(TabViewTest, ADefaultTabBeyondTheFirstIsEnteredOnceAtStart) {
  const Ref<TabView> view = Make(2);
  RunFrames(2);
  // The view begins on tab 0 and then moves to the default, so page 0 is told that it was left
  // although nobody chose it. With a default of 0 no hook runs.
  EXPECT_EQ(Page(*view, 0).left, 1);
  EXPECT_EQ(Page(*view, 2).entered, 1);
  EXPECT_EQ(view->selected(), 2);
}

TEST_F(TabViewTest, DragsSnapToTheNearestPageAndQuickSwipesTurnOne) {
  const Ref<TabView> view = Make(1);
  RunFor(0.5);
  ASSERT_NEAR(view->scrollPos, 1200, 0.01);
  // Drags by `dx` over `seconds` and returns the tab that was selected before the finger was
  // lifted. The half second at the end lets the view come to rest.
  const auto drag = [&](float dx, double seconds) {
    view->OnBeginDrag({.position = {400, 300}, .pressPosition = {400, 300}});
    RunFor(seconds);
    view->OnDrag({.position = {400 + dx, 300}, .delta = {dx, 0}});
    const int during = view->selected();
    view->OnEndDrag({.position = {400 + dx, 300}});
    RunFor(0.5);
    return during;
  };
  // Dragging left by 100 moves the scroll from 1200 to 1300, still inside page 1, which runs from
  // 800 to 1600.
  EXPECT_EQ(drag(-100, 1.5), 1);
  EXPECT_EQ(view->selected(), 1) << "a slow short drag snaps back";
  // Here the scroll reaches 1650, past the edge at 1600, so page 2 is chosen while the drag goes
  // on.
  EXPECT_EQ(drag(-450, 1.5), 2) << "the page changes during the drag";
  EXPECT_EQ(view->selected(), 2);
  // Thirty units are far too few to reach the next page, so it is the speed that turns it. A move
  // to the right goes to the lower tab.
  drag(30, 0.2);
  EXPECT_EQ(view->selected(), 1) << "a quick swipe to the right";
}

class CarouselTest : public test::WorldTest {
 protected:
  Ref<ComplexCarousel> Make(int items) {
    std::string children;
    for (int i = 0; i < items; ++i)
      children += fmt::format(R"({}{{"name": "Item{}"}})", i ? "," : "", i);
    return Spawn<ComplexCarousel>(fmt::format(
        R"({{"name": "Ring", "components": [{{"type": "ComplexCarousel", "content": "./Items",
        "radius": 10}}], "children": [{{"name": "Items", "children": [{}]}}]}})",
        children));
  }
};

TEST_F(CarouselTest, StepsTurnTheRingAndOnlyTheSelectedItemIsInFront) {
  const Ref<ComplexCarousel> ring = Make(5);
  RunFrames();
  ring->RotateLeft();
  EXPECT_EQ(ring->position, 1);
  // The position counts steps and may go below zero, and the selected item runs the other way
  // round the ring: −1 wraps to 4 of five items, and position −1 gives item 1.
  EXPECT_EQ(ring->selected, 4);
  ring->RotateRight();
  ring->RotateRight();
  EXPECT_EQ(ring->position, -1);
  EXPECT_EQ(ring->selected, 1);
  ring->Select(2, false);
  // Item 2 of five lies at position 5 − 2 = 3. With `false` the angle is there at once, before a
  // frame has run.
  EXPECT_EQ(ring->position, 3);
  EXPECT_FLOAT_EQ(ring->angleOffset, ring->angleStep() * 3);
  RunFrames();
  SceneObject& items = *ring->content;
  // The radius is 10 and the front is towards negative z.
  EXPECT_NEAR(items.Child(2).LocalPosition().z, -10, 0.001) << "in front";
  EXPECT_NEAR(items.Child(2).LocalPosition().x, 0, 0.001);
  // An item that isn't selected is parked at a fixed depth and not left at its place on the ring.
  EXPECT_FLOAT_EQ(items.Child(0).LocalPosition().z, ComplexCarousel::kParkedDepth);
}

TEST_F(CarouselTest, AShortOrSlowDragSnapsAndAQuickOneSteps) {
  const Ref<ComplexCarousel> ring = Make(5);
  RunFrames();
  ring->OnBeginDrag({.position = {300, 0}, .pressPosition = {300, 0}});
  // No time passes in this drag, so it is quick, but 10 units are too short for a step.
  ring->OnDrag({.position = {310, 0}, .delta = {10, 0}});
  ring->OnEndDrag({.position = {310, 0}});
  EXPECT_EQ(ring->position, 0);
  ring->OnBeginDrag({.position = {300, 0}, .pressPosition = {300, 0}});
  RunFor(0.1);
  // Forty units in 0.1 s are both long and quick enough. Dragging right raises the position, as
  // `RotateLeft` does.
  ring->OnDrag({.position = {340, 0}, .delta = {40, 0}});
  ring->OnEndDrag({.position = {340, 0}});
  EXPECT_EQ(ring->position, 1);
  RunFor(0.5);
  ring->OnBeginDrag({.position = {300, 0}, .pressPosition = {300, 0}});
  // The same 40 units over 1.5 s count as slow, so the ring goes back to position 1.
  RunFor(1.5);
  ring->OnDrag({.position = {340, 0}, .delta = {40, 0}});
  ring->OnEndDrag({.position = {340, 0}});
  RunFor(0.5);
  EXPECT_EQ(ring->position, 1) << "slow: snapped to the nearest step";
}

TEST_F(CarouselTest, TheShowcaseRingTurnsOneObjectEveryThreeSeconds) {
  const Ref<CreateCarousel> ring = Spawn<CreateCarousel>(R"({"name": "Show", "children": [
    {"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "D"},
    {"name": "Ring", "components": [{"type": "CreateCarousel", "carouselObjects": ["../A", "../B", "../C", "../D"]}]}]})");
  RunFrames(2);
  // Four objects share the circle, 360 / 4 = 90 degrees apart.
  EXPECT_FLOAT_EQ(ring->Angle, 90);
  EXPECT_EQ(ring->ChosenObject, 3) << "the first turn comes at once, one back from the first";
  EXPECT_NEAR(Distance(ring->carouselObjects[0]->Position(), ring->Object().Position()), 10, 0.001);
  RunFor(3);
  EXPECT_EQ(ring->ChosenObject, 2);
  // Some 5 s have passed, so the turn made at 3 s has ended and the one at 6 s has not begun.
  RunFor(2);
  // Angles a full turn apart are the same direction, so the difference is wrapped to between −180
  // and 180 before it is compared.
  EXPECT_NEAR(std::remainder(ring->Object().Euler().y - ring->newAngle, 360.0f), 0, 0.5f);
}

TEST_F(CarouselTest, TheShowcaseRingNamesWhicheverObjectHasComeToTheFront) {
  engine::log::Recorder log;
  std::string children;
  for (const char* name : {"A", "B", "C", "D"}) {
    children += fmt::format(
        R"({{"name": "{}", "components": [{{"type": "BoxCollider", "size": [2, 2, 2]}}]}},)", name);
  }
  // Unlike the ring in the test above, this one has `AssumeObject` off, and its objects carry
  // colliders.
  const Ref<CreateCarousel> ring = Spawn<CreateCarousel>(fmt::format(
      R"({{"name": "Show", "children": [{}
    {{"name": "Ring", "components": [{{"type": "CreateCarousel", "AssumeObject": false,
      "carouselObjects": ["../A", "../B", "../C", "../D"]}}]}}]}})",
      children));
  std::set<std::string> named;
  // Looked at half way between the turns, which come every 3 s.
  RunFor(0.5);
  for (int second = 0; second < 7; ++second) {
    // The looks come at 1.5, 2.5 and so on to 7.5 s, which keeps them half a second or more from
    // the turns at 3 and 6 s.
    RunFor(1);
    // The ring's radius is 10, so this is the point where the front object should stand. The
    // expected name is worked out from positions and not from `ChosenObject`.
    const Vec3 front = ring->Object().Position() + Vec3{0, 0, -10};
    const auto nearest = std::ranges::min_element(ring->carouselObjects, {}, [&](const auto& item) {
      return Distance(item->Position(), front);
    });
    // Empties the recorder, so that the lines taken next come from the single frame that follows.
    log.Take();
    RunFrames(1);
    const std::vector<std::string> lines = log.Take();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), (*nearest)->Name()) << "after " << second + 1.5 << " s";
    named.insert(lines.back());
  }
  // Without this, a ring that stood still and kept naming one object would pass.
  EXPECT_GE(named.size(), 2u) << "the ring turns, and what is in front changes";
}

}  // namespace
}  // namespace game
