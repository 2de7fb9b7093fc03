/*
 * Checks where rectangles end up when placed by edges, anchors, columns, rows and grids, and again
 * after the tree, a text or the screen changes. Interfaces are written as JSON for Show, objects
 * are then looked up by name, and their areas are compared with Box values in logical units, x
 * from the left and y from the bottom. The screen starts at 720 x 1280, so an object at the top
 * has its upper edge at y = 1280.
 */
#include "engine/render/screen.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_tweens.h"
#include "support/interface_check.h"
#include "support/interface_test.h"

namespace engine {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Rect's namespace,
// outside the unnamed one.
void PrintTo(const Rect& rect, std::ostream* out) {
  *out << fmt::format("({}, {})..({}, {})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

namespace {

using LayoutTest = test::InterfaceTest;
using testing::EndsWith;
using testing::HasSubstr;

Rect Box(float x, float y, float width, float height) {
  return Rect::FromSize({x, y}, {width, height});
}

TEST_F(LayoutTest, EdgesAndSizesPlaceARectangleInItsParent) {
  Screen::Get().safeAreaInsets = {.top = 60, .bottom = 20};
  // A top of 10 with a height of 90 gives y = 1280 - 10 - 90 = 1180. Four margins run top, right,
  // bottom, left, but two are horizontal, then vertical; they fix both edges, so the height of
  // 5000 has no effect.
  const std::pair<std::string, Rect> cases[] = {
      {"{}", Box(0, 0, 720, 1280)},
      {"[100, 40]", Box(310, 620, 100, 40)},
      {R"({"top": 10, "height": 90, "left": 20, "right": 30})", Box(20, 1180, 670, 90)},
      {R"({"right": 0, "bottom": 0, "size": 80, "offset": [-5, 7]})", Box(635, 7, 80, 80)},
      {R"({"margin": [1, 2, 3, 4], "pivot": [0, 1]})", Box(4, 3, 714, 1276)},
      {R"({"margin": [0, 100], "height": 5000})", Box(0, 100, 720, 1080)},
      {R"({"anchors": [0.5, 0, 1, 0.25]})", Box(360, 0, 360, 320)},
      {R"({"safeArea": true})", Box(0, 20, 720, 1200)}};
  for (const auto& [rect, expected] : cases) {
    Show(R"({"children": [{"name": "It", "rect": )" + rect + "}]}");
    EXPECT_EQ(AreaOf("It"), expected) << rect;
    EXPECT_EQ(Vec2(The("It")->Object().Position()), expected.At(The("It")->Pivot())) << rect;
  }
}

TEST_F(LayoutTest, AMovedRectangleKeepsItsOffsetWhenTheScreenChanges) {
  Show(R"({"name": "It", "rect": {"top": 0, "size": 100}})");
  // The tween moves the centred box from x = 310 to 360. The taller screen lifts it by 320 and
  // must keep those 50; sliding to an empty offset takes them back.
  tween::MoveLocalX(The("It")->Object(), 50, 0.1f);
  RunFor(0.2);
  Screen::Get().Resize({720, 1600});
  RunFrames();
  EXPECT_EQ(AreaOf("It"), Box(360, 1500, 100, 100));
  tween::Slide(The("It"), {}, 0.1f);
  RunFor(0.2);
  EXPECT_EQ(AreaOf("It"), Box(310, 1500, 100, 100));
}

TEST_F(LayoutTest, ANewcomerTakesItsPlaceUnlessItIsGivenAPosition) {
  Show(R"({"name": "Holder", "rect": [400, 400]})");
  AddFile("templates/toast", R"({"rect": {"top": 0, "height": 100}})");
  const Template<UiRect> toast = LoadTemplate<UiRect>("toast");
  const Ref<UiRect> adopted = Instantiate(toast);
  // Holder spans y 440 to 840, so a toast at its top lies at 740. The local pose is kept on
  // reparenting, yet the rect decides the place.
  adopted->Object().SetParent(The("Holder")->Object(), Keep::LocalPose);
  const Ref<UiRect> placed = Instantiate(toast, The("Holder")->Object());
  // Set before the first layout, this position wins over the rect.
  placed->Object().SetLocalPosition({0, 200, 0});
  RunFrames();
  EXPECT_EQ(adopted->ScreenRect(), Box(160, 740, 400, 100));
  EXPECT_EQ(placed->Object().LocalPosition(), Vec3(0, 200, 0));
}

TEST_F(LayoutTest, AColumnHugsItsChildrenAndFollowsTheirChanges) {
  Show(R"({"name": "Column", "rect": {"top": 0, "left": 0, "width": 300},
           "column": {"gap": 10, "padding": 5}, "children": [
             {"name": "A", "rect": {"height": 50}},
             {"name": "B", "rect": {"height": 30}, "row": 10, "children": [
               {"rect": {"width": 70}}, {"name": "One", "rect": {"grow": 1}}, {"rect": {"grow": 3}}]},
             {"name": "C", "rect": {"size": 20, "right": 0}}]})");
  // Heights of 50 + 30 + 20, two gaps of 10 and a padding of 5 at both ends make 130. In the row
  // 290 - 70 - 2 * 10 = 200 is shared 1 to 3, so One gets 50 and starts at 5 + 70 + 10 = 85.
  EXPECT_EQ(AreaOf("Column"), Box(0, 1150, 300, 130));
  EXPECT_EQ(AreaOf("One"), Box(85, 1185, 50, 30));
  EXPECT_EQ(AreaOf("C"), Box(275, 1155, 20, 20));

  The("B")->Object().SetActive(false);
  The("C")->Object().SetSiblingIndex(0);
  // C now comes first and B takes neither room nor gap: 1280 - 5 - 20 - 10 - 50 = 1195.
  EXPECT_EQ(AreaOf("A"), Box(5, 1195, 290, 50));
  The("C")->Object().DestroyNow();
  EXPECT_EQ(AreaOf("Column").Height(), 60);
}

TEST_F(LayoutTest, ARowThatLeavesTheLayoutStaysPutAndSnapsBackOnReturning) {
  Show(
      R"({"column": 0, "children": [{"rect": {"height": 50}}, {"name": "B", "rect": {"height": 50}}]})");
  const Rect place = AreaOf("B");
  The("B")->SetIgnoreLayout(true);
  EXPECT_EQ(AreaOf("B"), place);
  // An offset set while outside the layout is dropped on return.
  The("B")->SetOffset({0, 33});
  The("B")->SetIgnoreLayout(false);
  EXPECT_EQ(AreaOf("B"), place);
}

TEST_F(LayoutTest, AGridWrapsAndGrowsDownwards) {
  Show(R"({"name": "Grid", "rect": {"top": 0, "left": 0, "width": 340},
           "grid": {"cell": [100, 50], "gap": 10},
           "children": [{"name": "Cell${index}", "rect": {}, "repeat": {"count": 4}}]})");
  // Three cells and two gaps take 320 of 340, and the spare 20 is halved, so columns start at 10,
  // 120 and 230, and the fourth cell wraps.
  EXPECT_EQ(AreaOf("Grid").Height(), 110);
  EXPECT_EQ(AreaOf("Cell2"), Box(230, 1230, 100, 50));
  EXPECT_EQ(AreaOf("Cell3"), Box(10, 1170, 100, 50));
}

TEST_F(LayoutTest, AGridThatCentresItsRowsPutsAShortLastRowInTheMiddle) {
  Show(R"({"name": "Grid", "rect": {"top": 0, "left": 0, "width": 340},
           "grid": {"cell": [100, 50], "gap": 10, "columns": 3, "centreRows": true},
           "children": [{"name": "Cell${index}", "rect": {}, "repeat": {"count": 5}}]})");
  EXPECT_EQ(AreaOf("Cell0"), Box(10, 1230, 100, 50)) << "a full row as before";
  // Two cells and a gap take 210, and (340 - 210) / 2 = 65.
  EXPECT_EQ(AreaOf("Cell3"), Box(65, 1170, 100, 50));
  EXPECT_EQ(AreaOf("Cell4"), Box(175, 1170, 100, 50));
}

TEST_F(LayoutTest, AColumnGrowsWithTheLinesOfItsText) {
  Show(R"({"name": "Column", "rect": [200, "auto"], "column": 0,
           "children": [{"name": "Words", "text": "Test/Hello"}]})");
  EXPECT_EQ(The<Text>("Words")->GetText(), "Hello");
  const float oneLine = AreaOf("Column").Height();
  The<Text>("Words")->SetText("Far too many words to fit on a single line");
  // Takes three lines or more, as two would come to about twice the height.
  EXPECT_GT(AreaOf("Column").Height(), 2.5f * oneLine);
  EXPECT_FALSE(The<Text>("Words")->Shaped().Overflows());
}

TEST_F(LayoutTest, TheCheckReportsWhatAPlayerCouldNotReadOrTap) {
  // Off has 40 of its 90 units on the screen. Lid comes after Under and so lies over it, while
  // Fine goes unlisted.
  Show(R"({"name": "Tiny", "text": {"literal": "a", "size": 12}},
          {"name": "Long", "rect": 40, "text": {"literal": "Unbreakable", "wrap": false}},
          {"name": "Small", "rect": {"top": 0, "size": 60}, "button": {}},
          {"name": "Off", "rect": {"left": -50, "size": 90}, "button": {}},
          {"name": "Fine", "rect": {"right": 0, "size": 90}, "button": {}},
          {"name": "Under", "rect": 90, "button": {}}, {"name": "Lid", "rect": 200, "panel": {}})");
  EXPECT_THAT(test::InterfaceProblems(*canvas),
              testing::ElementsAre(EndsWith("Tiny has text of 12 px"), HasSubstr("Long overflows"),
                                   EndsWith("Small is a tap target of 60 x 60"),
                                   EndsWith("Off is cut off"), HasSubstr("Under is covered by")));
}

}  // namespace
}  // namespace engine
