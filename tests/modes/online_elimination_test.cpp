#include <list>

#include <gmock/gmock.h>

#include "support/eliminator.h"
#include "support/temporary_folder.h"

namespace game {
namespace {

using engine::Json;

constexpr int kRacing = 2;
constexpr int kGameOver = 3;

/// The backend and whole games, each in a process of its own and in real time, in one match of
/// the elimination quarry with nobody else.
class OnlineEliminationTest : public testing::Test {
 protected:
  test::TemporaryFolder home;
  test::BackendRun backend{home.Path()};
};

TEST_F(OnlineEliminationTest, TwoGamesAgreeOnTheScoresAndTheWinnerOfADeadHeatWhenAThirdLeaves) {
  std::list<Eliminator> players;
  for (int i = 0; i < 3; ++i) players.emplace_back(backend.gameServer.ToString());
  for (Eliminator& player : players)
    player.Await([](const Json& view) { return view["online"] == Json(true); });
  for (Eliminator& player : players) player.Do("enter");
  for (Eliminator& player : players) {
    player.Await([](const Json& view) { return view["state"].AsInt() == kRacing; }, 60);
  }
  // The third goes as the race starts, and its car with it.
  players.back().Do("leave");
  players.pop_back();
  // Both drive the same car down the same line, and so reach the first arch side by side: each
  // game sees the other's car a little behind, yet both must take the same one out.
  for (Eliminator& player : players) player.Do("drive");

  const auto over = [](const Json& view) { return view["state"].AsInt() == kGameOver; };
  Json first;
  try {
    // The first arch, where one of two is out, lies more than a minute down the road.
    first = players.front().Await(over, 150);
  } catch (const std::exception& error) {
    const std::string output = players.front().Output();
    FAIL() << error.what() << "\n"
           << output.substr(output.size() > 6000 ? output.size() - 6000 : 0);
  }
  players.back().Await(over, 30);

  // Each has the other's last score by now, so both see the same standings.
  const auto sameAs = [&](const Json& other) {
    return [&](const Json& view) { return view["standings"] == other["standings"]; };
  };
  first = players.front().Do();
  const Json second = players.back().Await(sameAs(first), 20);
  ASSERT_EQ(second["standings"].Size(), 2u);
  EXPECT_EQ(first["standings"], second["standings"]);
  const Json::Items& standings = first["standings"].AsArray();
  EXPECT_GT(standings[0].AsArray()[1].AsInt(), standings[1].AsArray()[1].AsInt());

  // The winner is the one left on the road, which the loser's game has seen go too.
  const Json& winner = standings[0].AsArray()[0];
  for (Eliminator& player : players) {
    const Json view = player.Do();
    EXPECT_EQ(view["alive"].AsInt() <= 1, true);
    if (view["player"] == winner) EXPECT_EQ(view["message"], Json("Victory!"));
  }
  for (Eliminator& player : players) player.Do("leave");
}

}  // namespace
}  // namespace game
