#include "accounts/events/leaderboard_main_menu.h"
#include "accounts/events/race_event_manager.h"
#include "engine/content/load.h"
#include "engine/ui/graphics/text.h"
#include "net/link/server_api.h"
#include "support/profile_test.h"

namespace game {
namespace {

class EventBoardTest : public test::ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    popup = Instantiate(engine::LoadTemplate("online/leaderboard_popup"))
                ->GetComponent<LeaderboardMainMenu>();
    popup->Open();
    RunFor(0.5);
  }

  /// Scores of other players on the current event's board.
  void Seed(int players) {
    int answered = 0;
    for (int i = 0; i < players; ++i) {
      net::ServerAPI::Instance->SendLeaderboardScore(RaceEventManager::currentEvent().id(),
                                                     fmt::format("rival{}", i), 1000 - i,
                                                     [&](const Json&) { ++answered; });
    }
    RunUntil([&] { return answered == players; }, 10);
  }

  std::vector<std::string> Rows(std::string_view field) const {
    std::vector<std::string> texts;
    SceneObject& rows = *popup->Object().FindDescendant("Items");
    for (const Ref<SceneObject>& row : rows.Children()) {
      texts.push_back(row->Find(field)->GetComponent<Text>()->GetText());
    }
    return texts;
  }

  Ref<LeaderboardMainMenu> popup;
};

TEST_F(EventBoardTest, AnEmptyBoardShowsThePlayerAloneInFirstPlace) {
  popup->ShowLeaderboard(true);
  RunUntil([&] { return Rows("Position").size() == 1; }, 10);
  EXPECT_EQ(Rows("PlayerName"), std::vector<std::string>{PlayerProfile::local().Name});
  EXPECT_EQ(Rows("Position"), std::vector<std::string>{"1"});
  EXPECT_EQ(Rows("RankBg/PlayerRank"), std::vector<std::string>{"0"});
}

TEST_F(EventBoardTest, TheTopTenAndTheRowsAroundThePlayerEachKeepTheirOwnRows) {
  Seed(12);
  popup->ShowLeaderboard(true);
  RunUntil([&] { return Rows("Position").size() == 10; }, 10);
  EXPECT_EQ(Rows("Position").front(), "1");
  EXPECT_EQ(Rows("RankBg/PlayerRank").front(), "1000");

  // Not on the board: the player is put after what came back, never at a negative place.
  PlayerProfile::local().leaderboardPosition = 12;
  popup->ShowLeaderboard(false);
  RunUntil([&] { return Rows("Position").size() == 13; }, 10);
  EXPECT_EQ(Rows("Position").back(), "13");
  EXPECT_EQ(Rows("PlayerName").back(), PlayerProfile::local().Name);

  // A quick second tap of the toggle does nothing.
  popup->ToggleTop();
  popup->ToggleTop();
  EXPECT_TRUE(popup->showingTop);
  RunUntil([&] { return Rows("Position").size() == 10; }, 10);
}

TEST_F(EventBoardTest, ThePlayersIdStaysOutOfTheLogWhenItsRowComes) {
  Seed(3);
  const std::string me = PlayerProfile::local().PlayerId;
  bool isPosted = false;
  net::ServerAPI::Instance->SendLeaderboardScore(RaceEventManager::currentEvent().id(), me, 999,
                                                 [&](const Json&) { isPosted = true; });
  RunUntil([&] { return isPosted; }, 10);
  popup->ShowLeaderboard(true);
  RunUntil([&] { return Rows("Position").size() == 4; }, 10);
  EXPECT_THAT(ReadFile("log.txt"), testing::HasSubstr("RESPNSE"));
  EXPECT_THAT(ReadFile("log.txt"), testing::Not(testing::HasSubstr(me)));
}

TEST_F(EventBoardTest, ThePlayersOwnRowFollowsTheRowsThatCame) {
  std::vector<LeaderboardItem> board(7);
  LeaderboardMainMenu::AppendPlayerScore(board, 10);
  ASSERT_EQ(board.size(), 8);
  EXPECT_EQ(board.back().position, 17);
  EXPECT_EQ(board.back().score, 0);
}

}  // namespace
}  // namespace game
