/*
 * Shows the event leaderboard popup with scores that the tests post themselves, and reads the
 * result back from the rows on screen. SetUp opens the popup, Seed and Post put scores on the
 * current event's board, and ShowLeaderboard fills the rows, with true for the top and false for
 * the places around the player. Requests are answered later, so each test waits for a row count or
 * a callback before it compares anything. One test leaves the popup aside and reads the board
 * directly, to compare a rival's row before and after attempts to write to it.
 */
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
    // Scores fall by one from 1000, so rival0 leads and the order is known. It returns once each
    // post is answered, as a board read earlier could lack rows.
    int answered = 0;
    for (int i = 0; i < players; ++i) {
      net::ServerAPI::Instance->SendLeaderboardScore(RaceEventManager::currentEvent().id(),
                                                     fmt::format("rival{}", i), 1000 - i,
                                                     [&](const Json&) { ++answered; });
    }
    RunUntil([&] { return answered == players; }, 10);
  }

  // Waits for the answer but does not look at it, so a post that the server turns down ends the
  // wait too.
  void Post(const std::string& playerId, int score) {
    bool isPosted = false;
    net::ServerAPI::Instance->SendLeaderboardScore(RaceEventManager::currentEvent().id(), playerId,
                                                   score, [&](const Json&) { isPosted = true; });
    RunUntil([&] { return isPosted; }, 10);
  }

  std::vector<Color> NameColours() const {
    std::vector<Color> colours;
    // Rows are read in the order of the children, which makes front() the first row and back() the
    // last.
    SceneObject& rows = *popup->Object().FindDescendant("Items");
    for (const Ref<SceneObject>& row : rows.Children()) {
      colours.push_back(row->Find("PlayerName")->GetComponent<Text>()->color);
    }
    return colours;
  }

  // The field is a path below the row, such as "RankBg/PlayerRank". The size of the result is the
  // number of rows, which is what the tests wait for.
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
  // Despite its name, PlayerRank shows the score. The player has none yet, so it reads 0.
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
  // The 12 rivals and the player's own row make 13, and the player comes last.
  RunUntil([&] { return Rows("Position").size() == 13; }, 10);
  EXPECT_EQ(Rows("Position").back(), "13");
  EXPECT_EQ(Rows("PlayerName").back(), PlayerProfile::local().Name);

  // A quick second tap of the toggle does nothing.
  popup->ToggleTop();
  popup->ToggleTop();
  // The first tap went from the player's surroundings to the top. Had the second counted, this
  // would be false again.
  EXPECT_TRUE(popup->showingTop);
  RunUntil([&] { return Rows("Position").size() == 10; }, 10);
}

TEST_F(EventBoardTest, ThePlayersOwnRowIsMarkedThoughNoRowCarriesAnId) {
  Seed(3);
  const std::string me = PlayerProfile::local().PlayerId;
  // 2000 beats the rivals' 1000 at most, so the player's row has to be the first of the four.
  Post(me, 2000);
  popup->ShowLeaderboard(true);
  RunUntil([&] { return Rows("Position").size() == 4; }, 10);
  const std::vector<Color> colours = NameColours();
  EXPECT_NE(colours.front(), colours.back());
  // Colours are compared with each other and not with fixed values, so a new palette does not
  // break the test.
  EXPECT_THAT(std::vector(colours.begin() + 1, colours.end()), testing::Each(colours.back()));

  const std::string log = ReadFile("log.txt");
  // Spelt as the game logs it. Finding it shows that replies were logged at all, without which the
  // missing ids would prove nothing.
  EXPECT_THAT(log, testing::HasSubstr("RESPNSE"));
  for (const std::string& id : {me, std::string("rival0"), std::string("rival1")}) {
    EXPECT_THAT(log, testing::Not(testing::HasSubstr(id)));
  }
}

TEST_F(EventBoardTest, ARivalsRowGivesThePlayerNoWayToWriteAsTheRival) {
  Seed(1);
  // Empty until the answer arrives, which tells "no answer yet" apart from a board without rows.
  std::optional<std::vector<LeaderboardItem>> board;
  Leaderboard::Fetch(RaceEventManager::currentEvent().id(), 0, 9, true,
                     [&](auto rows) { board = std::move(rows); });
  RunUntil([&] { return board.has_value(); }, 10);
  ASSERT_EQ(board->size(), 1);
  const LeaderboardItem rival = board->front();
  EXPECT_NE(rival.playerKey, "rival0");

  net::ServerAPI& api = *net::ServerAPI::Instance;
  // Tries each text that the rival's row gives away as if it were the rival's id.
  for (const std::string& taken : {rival.playerKey, rival.name, rival.data}) {
    Post(taken, 5000);
    api.UpdatePlayerName(taken, "Mallory");
    api.UpdatePlayerData(taken, "{}");
  }
  // The name and data updates are sent without a callback here, so they get fixed time to take
  // effect.
  RunFor(2);
  // Cleared first, or the wait below would end at once with the old rows.
  board.reset();
  Leaderboard::Fetch(RaceEventManager::currentEvent().id(), 0, 9, true,
                     [&](auto rows) { board = std::move(rows); });
  RunUntil([&] { return board.has_value(); }, 10);
  // Looked up by key and not by place, since the posts of 5000 may have added rows above the
  // rival's.
  const auto same = std::ranges::find(*board, rival.playerKey, &LeaderboardItem::playerKey);
  ASSERT_NE(same, board->end());
  EXPECT_EQ(same->score, rival.score);
  EXPECT_EQ(same->name, rival.name);
  EXPECT_EQ(same->data, rival.data);
}

TEST_F(EventBoardTest, ThePlayersOwnRowFollowsTheRowsThatCame) {
  std::vector<LeaderboardItem> board(7);
  LeaderboardMainMenu::AppendPlayerScore(board, 10);
  ASSERT_EQ(board.size(), 8);
  // The place is the start plus the number of rows that came: 10 + 7 = 17.
  EXPECT_EQ(board.back().position, 17);
  EXPECT_EQ(board.back().score, 0);
}

}  // namespace
}  // namespace game
