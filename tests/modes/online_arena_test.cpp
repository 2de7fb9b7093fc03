#include <list>

#include <gmock/gmock.h>

#include "support/arena_player.h"
#include "support/temporary_folder.h"

namespace game {
namespace {

using engine::Json;

/// The backend and whole games, each in a process of its own and in real time.
class OnlineArenaTest : public testing::Test {
 protected:
  test::TemporaryFolder home;
  test::BackendRun backend{home.Path()};
};

auto InSession(const Json& view) { return view["player"].AsInt() != 0; }

auto Scores(int red, int blue) {
  return
      [=](const Json& view) { return view["red"].AsInt() == red && view["blue"].AsInt() == blue; };
}

TEST_F(OnlineArenaTest, TwoFootballersAgreeOnTheScoreAndTheBallOutlivesTheOneWhoLeavesWithIt) {
  std::list<ArenaPlayer> players;
  for (int i = 0; i < 2; ++i) players.emplace_back(backend.gameServer.ToString());
  ArenaPlayer& blue = players.front();
  ArenaPlayer& red = players.back();
  for (ArenaPlayer& player : players) {
    player.Await([](const Json& view) { return view["online"] == Json(true); });
  }
  blue.Do("enter Arena_Football");
  ASSERT_EQ(blue.Await(InSession)["player"].AsInt(), 1);
  red.Do("enter Arena_Football");
  ASSERT_EQ(red.Await(InSession)["player"].AsInt(), 2);
  for (ArenaPlayer& player : players) {
    player.Await([](const Json& view) { return view["balls"].AsInt() == 1; });
    player.Do("play");
  }

  try {
    // Red takes the first ball from Blue, who made it, and scores; Blue then twice.
    red.Do("goal");
    for (ArenaPlayer& player : players) player.Await(Scores(1, 0));
    blue.Do("goal");
    for (ArenaPlayer& player : players) player.Await(Scores(1, 1));
    blue.Do("goal");
    for (ArenaPlayer& player : players) player.Await(Scores(1, 2));

    // Blue leaves at once with the ball it made, and the one it scored with; Red has the first
    // now, and plays on with it.
    blue.Do("leave");
    players.pop_front();
    red.Await([](const Json& view) {
      return view["ownsBall"] == Json(true) && view["balls"].AsInt() == 1;
    });
    red.Do("goal");
    const Json after = red.Await(Scores(2, 2));
    EXPECT_EQ(after["active"], Json(true));
  } catch (const std::exception& error) {
    for (ArenaPlayer& player : players) {
      const std::string output = player.Output();
      ADD_FAILURE() << output.substr(output.size() > 30000 ? output.size() - 30000 : 0);
    }
    FAIL() << error.what();
  }
  red.Do("leave");
}

}  // namespace
}  // namespace game
