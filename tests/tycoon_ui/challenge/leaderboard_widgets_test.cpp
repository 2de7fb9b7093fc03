/*
 * Checks how a leaderboard row formats its entry and how the challenge view fills its list from
 * the controller's events. Replies are raised directly as events, so no server is involved, and
 * the rows are then read back as text.
 */
#include "tycoon_ui/challenge/leaderboard_widgets.h"

#include "engine/ui/graphics/text.h"
#include "support/in_city_test.h"

namespace game {
namespace {

class LeaderboardWidgetsTest : public test::InCityTest {
 protected:
  static std::string TextOf(const Ref<SceneObject>& root, std::string_view name) {
    return root->Find(name)->GetComponent<Text>()->GetText();
  }
};

TEST_F(LeaderboardWidgetsTest, ABoardRowShowsItsPlaceTheNickWithoutMarksAndTheTimeToATenth) {
  const Ref<LeaderboardItemUI> row =
      Spawn<LeaderboardItemUI>(R"({"template": "challenge/board_row"})");
  // Letters such as ë, digits, spaces, hyphens and underscores stay in the nick; other marks go,
  // so "<b>" shrinks to "b" and can't act as markup. The time 12.34 is shown as 12.3.
  row->SetInfo(LeaderboardItemNew("¡Zoë! J.-Lee_1 <b>★", 12.34f), 3);
  const Ref<SceneObject> line = row->Object().Find("Line");
  EXPECT_EQ(TextOf(line, "Position"), "3");
  EXPECT_EQ(TextOf(line, "Nick"), "Zoë J-Lee_1 b");
  EXPECT_EQ(TextOf(line, "Time"), "12.3");
}

TEST_F(LeaderboardWidgetsTest, TheStandingsAreNumberedInReplyOrderAndReplacedByTheNext) {
  Ui().Popup(PopupType::RaceChallengeView);
  LetPopupsSettle();
  const auto rows = [] {
    std::vector<std::string> shown;
    for (const Ref<LeaderboardItemUI>& row : engine::FindComponents<LeaderboardItemUI>()) {
      // The row named "Own" is not part of the numbered standings.
      if (row->Object().Name() == "Own") continue;
      const Ref<SceneObject> line = row->Object().Find("Line");
      shown.push_back(TextOf(line, "Position") + " " + TextOf(line, "Nick"));
    }
    return shown;
  };
  using Rows = std::vector<LeaderboardItemNew>;
  // The values 3, 1, 2 are deliberately unsorted: places follow the order of the reply, so c comes
  // first.
  LeaderboardController::SafeUIInfoEvent(LeaderboardController::stateInfo::leaderBoardReceived,
                                         Rows{{"c", 3}, {"a", 1}, {"b", 2}});
  EXPECT_EQ(rows(), (std::vector<std::string>{"1 c", "2 a", "3 b"}));
  LeaderboardController::SafeUIInfoEvent(LeaderboardController::stateInfo::leaderBoardReceived,
                                         Rows{{"d", 4}});
  RunFrames(1);
  EXPECT_EQ(rows(), (std::vector<std::string>{"1 d"}));
  // An event without a list leaves the standings as they were.
  LeaderboardController::SafeUIInfoEvent(LeaderboardController::stateInfo::leaderBoardReceived);
  RunFrames(1);
  EXPECT_EQ(rows(), (std::vector<std::string>{"1 d"}));
}

}  // namespace
}  // namespace game
