/*
 * Checks progress bars, a timed side button, a grid that fits itself to the screen and objects
 * that remove themselves. Each widget is spawned from JSON and then driven by direct calls or by
 * running time, and the results are mostly compared exactly.
 */
#include <cmath>

#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/world/world_bar.h"
#include "support/world_test.h"
#include "tycoon_ui/widgets/dynamic_button.h"
#include "tycoon_ui/widgets/progress_bar_ui.h"

namespace game {
namespace {

using SmallWidgetsTest = test::WorldTest;

TEST_F(SmallWidgetsTest, ProgressBarsShowASoundFractionOfAnyRange) {
  const auto flat = Spawn(R"({ "template": "widgets/progress_bar" })");
  const auto overDesk = Spawn(R"({ "template": "widgets/world_progress_bar" })");
  // The logarithm of zero is negative infinity, which stands here for input that is not finite.
  const double logOfZero = std::log(0.0);
  // The bar shows (value - min) / (max - min), held between 0 and 1: 250 / 1000 gives 0.25. The
  // text keeps the value as given, so 30 of 25 reads "30 / 25" on a full bar. The empty range from
  // 7 to 7 counts as full instead of dividing by zero, and an infinite value or minimum shows 0.
  const struct {
    double min, max, value;
    float shown;
    std::string text;
  } cases[] = {
      {1000, 2000, 1250, 0.25f, "1.2k / 2k"},
      {0, 25, 30, 1, "30 / 25"},
      {0, 25, -5, 0, "-5 / 25"},
      {7, 7, 7, 1, "7 / 7"},
      {0, 9, logOfZero, 0, "- / 9"},
      {logOfZero, 9, 3, 0, "3 / 9"},
  };
  for (const auto& [min, max, value, shown, text] : cases) {
    for (const Ref<SceneObject>& bar : {flat, overDesk}) {
      // Both bars serve all the cases, so Setup has to replace the range of the case before.
      bar->GetComponent<ProgressBarUI>()->Setup(min, max, 0);
      bar->GetComponent<ProgressBarUI>()->SetValue(value);
    }
    EXPECT_EQ(flat->GetComponent<Slider>()->Value(), shown) << text;
    EXPECT_EQ(overDesk->GetComponent<WorldBar>()->Value(), shown) << text;
    EXPECT_EQ(flat->GetComponentInChildren<Text>()->GetText(), text);
  }
}

TEST_F(SmallWidgetsTest, ASideButtonComesAndGoesAndAPressStartsAFullCooldown) {
  const auto canvas = Spawn(R"({ "canvas": 0, "children": [
    { "rect": { "right": -80, "size": 80 }, "children": [{ "template": "widgets/progress_bar" }],
      "components": [{ "type": "DynamicButton", "progressBar": "./Bar" }] }
  ] })");
  const auto button = canvas->GetComponentInChildren<DynamicButton>();
  // The times add up from call to call: away at 9 seconds, in view at 12, then pressed, away at
  // 41, in view at 56 and away again at 59. An x of -80 means in view and 0 means away.
  const auto offsetAfter = [&](double seconds) {
    RunFor(seconds);
    return button->GetComponent<UiRect>()->Offset().x;
  };

  EXPECT_EQ(offsetAfter(9), 0);
  EXPECT_EQ(offsetAfter(3), -80);
  button->Activate();
  // Still away 29 seconds after the press, although the first wait was over within 12.
  EXPECT_EQ(offsetAfter(29), 0);
  EXPECT_EQ(offsetAfter(15), -80);
  EXPECT_EQ(offsetAfter(3), 0);
  EXPECT_EQ(button->timesShown, 2);
}

TEST_F(SmallWidgetsTest, CellsShrinkOnceToFitTheScreen) {
  const auto canvas = Spawn(R"({ "canvas": 0, "children": [
    { "grid": { "cell": [300, 200], "gap": 20, "padding": 10 }, "components": [{ "type": "GridCellScaler" }] }
  ] })");
  RunFrames(5);
  // Both sides shrink by 0.75, from 300 to 225 and from 200 to 150. Applying the factor again in a
  // later frame would give 168.75 by 112.5, which is why five frames run first.
  EXPECT_EQ(canvas->GetComponentInChildren<engine::GridLayout>()->Cell(), Vec2(225, 150));
}

TEST_F(SmallWidgetsTest, TimedObjectsGoWhenTheirTimeIsUp) {
  const auto timed = Spawn(R"({ "components": [{ "type": "DestroyIn" }] })");
  const auto animated = Spawn(R"({
    "animator": { "animations": { "states": [{ "name": "Pop", "length": 2 }] } },
    "components": [{ "type": "AnimationAutoDestroy", "delay": 1 }] })");
  // The animated object lasts its delay of 1 plus the state's length of 2, so 3 seconds; the timed
  // one goes by its default. Both must be there at 2.9 seconds and gone at 3.1.
  RunFor(2.9);
  EXPECT_TRUE(timed && animated);
  RunFor(0.2);
  EXPECT_FALSE(timed || animated);
}

}  // namespace
}  // namespace game
