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

auto Message(std::string text) {
  return [text = std::move(text)](const Json& view) { return view["message"] == Json(text); };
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
  // Both lobbies list both players before either has driven.
  for (ArenaPlayer& player : players) {
    player.Await(
        [](const Json& view) { return view["balls"].AsInt() == 1 && view["listed"].AsInt() == 2; });
  }
  for (ArenaPlayer& player : players) player.Do("play");

  try {
    // Red takes the first ball from Blue, who made it, and scores; Blue then twice. The scorer is
    // told of a goal, the other game of the team that scored it.
    red.Do("goal");
    red.Await(Message("GOAL!"));
    blue.Await(Message("Red scored!"));
    for (ArenaPlayer& player : players) player.Await(Scores(1, 0));
    blue.Do("goal");
    blue.Await(Message("GOAL!"));
    red.Await(Message("Blue scored!"));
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

auto Carrier(int id) {
  return [=](const Json& view) { return view["tag"]["carrier"].AsInt() == id; };
}

// Another player's wrecking ball hurts the car it meets on that car's own game, which alone pulses
// its bar red once its health is below a third; the other game's copy of the car never pulses.
TEST_F(OnlineArenaTest, ACarHurtByAnotherPlayersWreckingBallPulsesRedOnItsOwnGameAlone) {
  std::list<ArenaPlayer> players;
  for (int i = 0; i < 2; ++i) players.emplace_back(backend.gameServer.ToString());
  for (ArenaPlayer& player : players) {
    player.Await([](const Json& view) { return view["online"] == Json(true); });
    player.Do("enter Arena_CrownTag");
    player.Await(InSession);
  }
  ArenaPlayer& hurt = players.front();
  ArenaPlayer& other = players.back();
  try {
    other.Do("wreck");
    other.Await([](const Json& view) { return view["wreckingBalls"].AsInt() == 1; });
    hurt.Do("hurt");
    const Json low = hurt.Await([](const Json& view) { return view["warning"] == Json(true); });
    EXPECT_LT(low["health"].AsDouble(), 33);
    EXPECT_EQ(other.Do()["warning"], Json(false));
    EXPECT_EQ(other.Do()["health"].AsDouble(), 100) << "its own ball never hurts it";
    // Repaired past a third, the pulse stops.
    hurt.Await([](const Json& view) { return view["warning"] == Json(false); });
  } catch (const std::exception& error) {
    for (ArenaPlayer& player : players) {
      const std::string output = player.Output();
      ADD_FAILURE() << output.substr(output.size() > 30000 ? output.size() - 30000 : 0);
    }
    FAIL() << error.what();
  }
  for (ArenaPlayer& player : players) player.Do("leave");
}

TEST_F(OnlineArenaTest, TwoCrownThievesAgreeOnTheScoresAndTheCrownOutlivesTheOneWhoLeavesWithIt) {
  std::list<ArenaPlayer> players;
  for (int i = 0; i < 2; ++i) players.emplace_back(backend.gameServer.ToString());
  ArenaPlayer& first = players.front();
  ArenaPlayer& second = players.back();
  for (ArenaPlayer& player : players) {
    player.Await([](const Json& view) { return view["online"] == Json(true); });
  }
  first.Do("enter Arena_CrownTag");
  ASSERT_EQ(first.Await(InSession)["player"].AsInt(), 1);
  second.Do("enter Arena_CrownTag");
  ASSERT_EQ(second.Await(InSession)["player"].AsInt(), 2);

  try {
    // The second comes in on a spot of its own, not on top of the first.
    const Json met =
        second.Await([](const Json& view) { return view["tag"]["nearest"].AsFloat() >= 0; });
    EXPECT_GT(met["tag"]["nearest"].AsFloat(), 6);
    // The second takes the first's crown once it has counted down, and delivers it.
    second.Do("take");
    for (ArenaPlayer& player : players) player.Await(Carrier(2), 30);
    second.Do("deliver");
    for (ArenaPlayer& player : players) {
      player.Await([](const Json& view) { return view["tag"]["freeCrowns"].AsInt() == 1; });
    }
    // While the next crown counts down nobody earns, and both see the same standings.
    const Json seenByFirst = first.Do()["tag"]["scores"];
    const Json seenBySecond = second.Await(
        [&](const Json& view) { return view["tag"]["scores"] == seenByFirst; })["tag"]["scores"];
    EXPECT_GT(seenBySecond["2"].AsInt(), seenBySecond["1"].AsInt()) << "the second leads";

    // The second leaves with the next crown; the first finds a new one and plays on with it.
    second.Do("take");
    for (ArenaPlayer& player : players) player.Await(Carrier(2), 30);
    second.Do("leave");
    players.pop_back();
    first.Await([](const Json& view) {
      return view["tag"]["freeCrowns"].AsInt() == 1 && view["tag"]["carrier"].AsInt() == 0;
    });
    first.Do("take");
    const Json after = first.Await(Carrier(1), 20);
    EXPECT_EQ(after["tag"]["active"], Json(true));
  } catch (const std::exception& error) {
    for (ArenaPlayer& player : players) {
      const std::string output = player.Output();
      ADD_FAILURE() << output.substr(output.size() > 30000 ? output.size() - 30000 : 0);
    }
    FAIL() << error.what();
  }
  first.Do("leave");
}

}  // namespace
}  // namespace game
