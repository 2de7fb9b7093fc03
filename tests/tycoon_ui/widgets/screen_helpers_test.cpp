/*
 * Spawns small widgets from inline JSON and checks what they show or do after a call, a drag or a
 * message. Paths in the JSON such as "./Shop" or "../List" tie a component to other objects of the
 * same tree, so the names and the paths must change together.
 */
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "support/in_city_test.h"
#include "tycoon_ui/widgets/star_container.h"
#include "tycoon_ui/widgets/tier_title_text.h"
#include "tycoon_ui/widgets/ui_fade_transition.h"

namespace game {
namespace {

using ScreenHelpersTest = test::InCityTest;

TEST_F(ScreenHelpersTest, AStarFillsWithEveryTenLevels) {
  const auto row = Spawn<StarContainer>(R"({
    "components": [{"type": "StarContainer", "emptyStar": "star_empty", "filledStar": "star", "stars": "./*"}],
    "children": [{"name": "Star${number}", "image": "star", "repeat": {"count": 5}}]})");
  // One star for each full ten levels, with five at most: 49 fills 4, 9 fills none and 200 fills
  // 5. The row is reused, so the step from 49 to 9 also proves that filled stars are emptied
  // again.
  for (const auto& [level, filled] : {std::pair{49, 4}, {9, 0}, {10, 1}, {200, 5}}) {
    row->SetStarRating(level);
    const auto isFilled = [](const Ref<Image>& star) { return star->sprite.Name() == "star"; };
    EXPECT_EQ(std::ranges::count_if(row->Object().GetComponentsInChildren<Image>(), isFilled),
              filled);
  }
}

TEST_F(ScreenHelpersTest, ATierTitleNamesItsRanks) {
  const auto title = Spawn<TierTitleText>(
      R"({"text": {}, "components": [{"type": "TierTitleText", "titleText": "."}]})");
  title->SetInfo({"Rarity/Epic"}, 4, 10);
  EXPECT_EQ(title->GetComponent<Text>()->GetText(), "Epic (4 - 10)");
  // A range with equal ends is written as one number, not as "5 - 5".
  title->SetInfo({"Rarity/Epic"}, 5, 5);
  EXPECT_EQ(title->GetComponent<Text>()->GetText(), "Epic (5)");
}

TEST_F(ScreenHelpersTest, AFadeOutIsNotUndoneByTheFadeInThatItInterrupts) {
  Spawn(R"({"canvas": 0, "children": [{"template": "widgets/fade_transition"}]})");
  const Ref<UIFadeTransition> fade = UIFadeTransition::Instance;
  // Inactive objects are included because the cover can be switched off, as it is after a finished
  // fade in.
  const Ref<Graphic> cover = fade->Object().GetComponentInChildren<Graphic>(Inactive::Include);
  fade->TransitionIn();
  RunFor(0.1);
  // Comes a tenth of a second into the fade in. The end of that earlier fade must not switch the
  // cover off, so a second later it is still active and fully opaque.
  fade->TransitionOut();
  RunFor(1);
  EXPECT_TRUE(cover->Object().IsActive());
  EXPECT_EQ(cover->color.a, 1);
  fade->TransitionIn();
  RunFor(1);
  EXPECT_FALSE(cover->Object().IsActive());
}

TEST_F(ScreenHelpersTest, ADragOnACoverScrollsTheListBehindIt) {
  const auto list = Spawn<engine::ScrollView>(R"({"canvas": 500, "children": [
    {"name": "List", "scroll": "./Items", "children": [{"name": "Items", "rect": {"top": 0, "height": 4000}}]},
    {"hitArea": {}, "components": [{"type": "UIEventForwarder", "eventHandlers": ["../List:ScrollView"]}]}]})");
  // The drag covers 400 units and the list must follow by as much, within 20. It reaches the list
  // through the forwarder on the hit area.
  Drag({360, 900}, {360, 500});
  EXPECT_NEAR(list->Position(), 400, 20);
}

TEST_F(ScreenHelpersTest, ATouchedObjectOpensItsPopupAlsoThroughARelay) {
  const Ref<SceneObject> sign = Spawn(R"({
    "components": [{"type": "Touchable", "action": "RelayTouch", "relayDepartment": "./Shop"}],
    "children": [{"name": "Shop", "components": [{"type": "Touchable", "popupType": "RacingStart"}]}]})");
  Drag({360, 640}, {360, 640});
  // The sign has no popup type of its own: its relay action passes the touch to the Shop child,
  // whose type is the one that opens.
  sign->Send("Touched");
  EXPECT_TRUE(Ui().IsPopupOpen(PopupType::RacingStart));
}

}  // namespace
}  // namespace game
