/*
 * Checks two small widgets: a progress bar that slides towards its value, and a debug switch that
 * loads the next scene.
 */
#include "racing/entry/level_progress.h"

#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_rect.h"
#include "support/in_city_test.h"

namespace game {
namespace {

using LevelProgressTest = test::InCityTest;

TEST_F(LevelProgressTest, TheBarSlidesItsRightEdgeWithinItsParent) {
  const Ref<LevelProgress> bar = Spawn(R"({"canvas": 0, "children": [
    {"name": "Bar", "rect": {}, "components": [{"type": "LevelProgress"}]}]})")
                                     ->GetComponentInChildren<LevelProgress>();
  // The edge is an anchor, a fraction of the parent's width, so it needs no pixel sizes.
  const auto right = [&] { return bar->GetComponent<engine::UiRect>()->Anchors().max.x; };
  bar->SetProgress(0.4f);
  // At 0.25 s the edge is still on its way down from 1, and by 0.55 s it has arrived.
  RunFor(0.25);
  EXPECT_GT(right(), 0.4f);
  EXPECT_LT(right(), 1);
  RunFor(0.3);
  EXPECT_FLOAT_EQ(right(), 0.4f);
  // A progress above 1 must stop at the parent's edge.
  bar->SetProgress(3);
  RunFor(0.6);
  EXPECT_FLOAT_EQ(right(), 1);
}

TEST_F(LevelProgressTest, TheDebugSwitchGoesToTheNextSceneOfTheList) {
  const std::vector<std::string> names = engine::Scenes::Names();
  const int city = engine::Scenes::IndexOf("QTV_Tycoon1v2");
  const Ref<LevelSwitch> debug = Spawn(R"({"canvas": 0, "children": [
    {"name": "Switch", "text": {}, "rect": {}, "components": [{"type": "LevelSwitch", "text": "."}]}]})")
                                     ->GetComponentInChildren<LevelSwitch>();
  RunFrames(1);
  EXPECT_EQ(debug->text->GetText(), "QTV_Tycoon1v2");
  debug->NextLevel();
  FinishLoading();
  // The modulo covers a city that is last in the list, where the next scene is the first.
  EXPECT_EQ(engine::Scenes::Active().Name(), names[(city + 1) % names.size()]);
}

}  // namespace
}  // namespace game
