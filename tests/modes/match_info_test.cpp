/*
 * Feeds MatchInfo with players, checkpoint crossings and scores, and checks the laps, best times
 * and standings that come out, then sends a player's record over the wire format and back. The
 * match shares its player records with the tests, which set fields on them directly and read
 * results from them. Lap times come from the game's clock, so they are made by running the world
 * between crossings. The standings tests use no clock: they set times or points and switch the
 * score type.
 */
#include "modes/match/match_info.h"

#include "net/session/network.h"
#include "net/wire/network_reader.h"
#include "net/wire/network_writer.h"
#include "support/world_test.h"

namespace game {
namespace {

using Player = MatchInfo::Player;

class MatchInfoTest : public test::WorldTest {
 protected:
  // The highest checkpoint number. Number 0 is the line, so a lap has five crossings, 0.2 of the
  // track apart.
  static constexpr int kLast = 4;

  MatchInfoTest() { *net::Network::playerId = 1; }

  // Returns the same record that the match holds, so a change on either side is seen by the other.
  Player Add(net::PlayerId id) {
    auto player = std::make_shared<MatchPlayerInfo>();
    player->playerId = id;
    player->name = fmt::format("P{}", id);
    match.SetPlayer(player);
    return player;
  }

  /// Past every checkpoint of a lap in order, then over the line.
  void Lap(net::PlayerId id, float secondsPerCheckpoint) {
    for (int number = 1; number <= kLast; ++number) {
      RunFor(secondsPerCheckpoint);
      // Passes the checkpoint's own position and that of the next one: number 4 stands at 0.8 and
      // its next is the line, given as 1 and not 0.
      match.OnCheckpoint(id, number, 0.2 * number, 0.2 * (number + 1), kLast);
    }
    RunFor(secondsPerCheckpoint);
    match.OnCheckpoint(id, 0, 0, 0.2, kLast);
  }

  MatchInfo match;
};

// What one OnCheckpointCompleted call reported, less the player and the time.
struct Crossing {
  bool firstResult, lapCompleted, newBest;
  float diff;
};

TEST_F(MatchInfoTest, CountsLapsOnlyForCheckpointsPassedInOrderAndKeepsTheBestSplits) {
  const Player player = Add(1);
  std::vector<Crossing> crossings;
  // The subscriptions are kept in variables so that they last as long as the test.
  auto heard = match.OnCheckpointCompleted.Subscribe(
      [&](MatchPlayerInfo*, bool first, bool lap, bool best, float, float diff) {
        crossings.push_back({first, lap, best, diff});
      });
  int lapsStarted = 0;
  auto laps = match.OnCurrentLapUpdated.Subscribe([&](MatchPlayerInfo*) { ++lapsStarted; });

  // The first crossing of the line only starts lap 1: there is no time to report yet.
  match.OnCheckpoint(1, 0, 0, 0.2, kLast);
  EXPECT_EQ(player->currentLap, 1);
  EXPECT_TRUE(crossings.empty());
  match.OnCheckpoint(1, 2, 0.4, 0.6, kLast);  // skips one
  EXPECT_EQ(player->previousCheckpoint, 0);
  match.OnCheckpoint(1, 0, 0, 0.2, kLast);  // not all passed
  EXPECT_EQ(player->currentLap, 1);

  // Five stretches of 2 s make a lap of 10 s. The refused crossings above took no time and left no
  // trace, so just five results are heard.
  Lap(1, 2);
  EXPECT_EQ(player->currentLap, 2);
  EXPECT_NEAR(player->bestTime, 10, 0.05);
  ASSERT_EQ(crossings.size(), 5u);
  EXPECT_TRUE(crossings[0].firstResult && crossings[0].newBest);
  EXPECT_TRUE(crossings[4].lapCompleted && crossings[4].firstResult && crossings[4].newBest);

  // At 3 s a stretch the first split is 3 against 2, a difference of 1, and the lap 15 against 10,
  // a difference of 5. These are results 5 to 9.
  Lap(1, 3);
  EXPECT_NEAR(player->bestTime, 10, 0.05);
  EXPECT_FALSE(crossings[5].firstResult);
  EXPECT_FALSE(crossings[5].newBest);
  EXPECT_NEAR(crossings[5].diff, 1, 0.05);
  EXPECT_TRUE(crossings[9].lapCompleted && !crossings[9].newBest);
  EXPECT_NEAR(crossings[9].diff, 5, 0.05);
  // One split for each checkpoint from 1 to 4; the line's own time is the lap time, kept in
  // bestTime.
  EXPECT_EQ(player->bestLapCheckpointTimes.size(), 4u);
  // The start and the two finished laps each begin a lap.
  EXPECT_EQ(lapsStarted, 3);
}

TEST_F(MatchInfoTest, AFinishedCarsLaterLapsChangeNoBestTime) {
  const Player player = Add(1);
  match.OnCheckpoint(1, 0, 0, 0.2, kLast);
  Lap(1, 3);
  ASSERT_NEAR(player->bestTime, 15, 0.05);
  player->SetRaceFinished(20);
  // A lap of 5 s and a reported time of 4 s would both beat 15 s, but the race is already
  // finished.
  Lap(1, 1);
  match.SetPlayerBestTime(player.get(), 4);
  EXPECT_NEAR(player->bestTime, 15, 0.05) << "neither its own lap nor a peer's word";
}

TEST_F(MatchInfoTest, HoldsATrackPositionWithinTheCheckpointsPassed) {
  const Player player = Add(1);
  // Before the first lap the position is taken as it is, with no checkpoint to hold it.
  player->SetTrackPosition(0.3);
  EXPECT_DOUBLE_EQ(player->racePosition, 0.3);

  player->currentLap = 1;
  // On lap 1 with no checkpoint passed, 0.97 can only be just behind the line. Held at 0 it gives
  // lap 1 plus 0, where 1.97 would put the car almost a lap ahead.
  player->SetTrackPosition(0.97);
  EXPECT_DOUBLE_EQ(player->trackPosition, 0);
  EXPECT_DOUBLE_EQ(player->racePosition, 1);

  player->previousCheckpoint = 1;
  player->previousCheckpointTrackPosition = 0.2;
  player->nextCheckpointTrackPosition = 0.4;
  player->SetTrackPosition(0.5);
  EXPECT_DOUBLE_EQ(player->trackPosition, 0.4);
  // The stretch from 0.9 to 0.1 runs over the line, so its start is greater than its end and 0.5
  // is left unclamped. The raw value stays in splinePosition.
  player->previousCheckpointTrackPosition = 0.9;
  player->nextCheckpointTrackPosition = 0.1;
  player->SetTrackPosition(0.5);
  EXPECT_DOUBLE_EQ(player->trackPosition, 0.5);
  EXPECT_DOUBLE_EQ(player->splinePosition, 0.5);

  // Over the line after the last checkpoint, short of the first one just past it.
  player->previousCheckpoint = 7;
  player->previousCheckpointTrackPosition = 0.88;
  player->nextCheckpointTrackPosition = 1;
  player->SetTrackPosition(0.99);
  EXPECT_DOUBLE_EQ(player->racePosition, 1.99);
  player->SetTrackPosition(0.002);
  EXPECT_DOUBLE_EQ(player->trackPosition, 1);
  EXPECT_DOUBLE_EQ(player->racePosition, 2);
}

TEST_F(MatchInfoTest, OrdersStandingsByTheModesScore) {
  const Player a = Add(1);
  const Player b = Add(2);
  const Player c = Add(3);
  // A best time of 0 means no time yet, so this player ranks behind 61 and 62.5 instead of first.
  a->bestTime = 0;
  b->bestTime = 62.5f;
  c->bestTime = 61;
  match.scoreType = ScoreType::BestTime;
  EXPECT_EQ(match.GetPlayerPosition(3), 1);
  EXPECT_EQ(match.GetPlayerPosition(2), 2);
  EXPECT_EQ(match.GetPlayerPosition(1), 3);
  // An unknown id ranks one place behind the three players.
  EXPECT_EQ(match.GetPlayerPosition(9), 4);

  match.scoreType = ScoreType::Points;
  match.AddPlayerScore(2, 5);
  EXPECT_EQ(match.GetPlayerPosition(2), 1);
  EXPECT_EQ(match.GetPlayerPosition(1), 2);

  // Adding an id again replaces its record and leaves the count at three.
  const Player again = Add(2);
  EXPECT_EQ(match.PlayerCount(), 3);
  EXPECT_EQ(match.FindPlayer(2), again);
  match.RemovePlayer(2);
  EXPECT_EQ(match.PlayerCount(), 2);

  EXPECT_EQ(MatchInfo::GetPositionString(3), "3rd");
  EXPECT_EQ(MatchInfo::GetPositionString(12), "12th");
  EXPECT_EQ(MatchInfo::GetPositionString(22), "22th");
}

// Each game lists itself first and the others as it hears of them; a tie must still rank alike
// on every game, or each would call its own player the winner.
TEST_F(MatchInfoTest, EveryGameRanksATieInTheSameOrder) {
  const auto ranking = [](const MatchInfo& roster) {
    std::vector<net::PlayerId> ids;
    for (const Player& p : roster.PlayersByScore()) ids.push_back(p->playerId);
    return ids;
  };
  // Gets the same three players in the order 2, 3, 1 where the fixture's match gets 3, 1, 2, so an
  // order of arrival can't pass for a ranking.
  MatchInfo heardInAnotherOrder;
  for (const net::PlayerId id : {3, 1, 2}) Add(id);
  for (const net::PlayerId id : {2, 3, 1}) {
    auto player = std::make_shared<MatchPlayerInfo>();
    player->playerId = id;
    heardInAnotherOrder.SetPlayer(player);
  }
  // With nothing scored or timed all three players tie under each type, and the lowest id has to
  // come first.
  for (const ScoreType type : {ScoreType::Points, ScoreType::BestTime, ScoreType::Race}) {
    match.scoreType = heardInAnotherOrder.scoreType = type;
    EXPECT_EQ(match.GetPlayerPosition(1), 1) << static_cast<int>(type);
    EXPECT_EQ(heardInAnotherOrder.GetPlayerPosition(1), 1) << static_cast<int>(type);
  }
  EXPECT_EQ(ranking(match), (std::vector<net::PlayerId>{1, 2, 3}));
  EXPECT_EQ(ranking(heardInAnotherOrder), ranking(match));

  // The type is still Race from the loop's last pass, so points count there too: 3 moves to the
  // front, while 1 and 2 stay tied in order of id.
  match.AddPlayerScore(3, 2);
  heardInAnotherOrder.AddPlayerScore(3, 2);
  EXPECT_EQ(ranking(match), (std::vector<net::PlayerId>{3, 1, 2})) << "a score still comes first";
  EXPECT_EQ(ranking(heardInAnotherOrder), ranking(match));
}

TEST_F(MatchInfoTest, ARecordCarriesTheRaceOnlyInARacingMatch) {
  MatchPlayerInfo sent;
  sent.playerId = 9;
  sent.name = "Blaze";
  sent.controller = MatchPlayerInfo::ControllerType::Bot;
  sent.controllerPlayerId = 1;
  sent.color = {1, 0.5f, 0.25f, 1};
  sent.currentLap = 2;
  sent.bestLapCheckpointTimes = {10, 20.5f};

  net::NetworkWriter racing;
  sent.Serialize(racing, GameModeType::Racing);
  net::NetworkWriter crown;
  sent.Serialize(crown, GameModeType::CrownThief);
  // The same record is written for both modes, so the extra bytes are what the race fields take.
  EXPECT_GT(racing.Data().size(), crown.Data().size() + 60);

  MatchPlayerInfo received;
  net::NetworkReader reader(racing.Data());
  received.Deserialize(reader, GameModeType::Racing);
  // Nothing may be left over: a field written but not read would leave the reader short of the
  // end.
  EXPECT_TRUE(reader.IsAtEnd());
  EXPECT_EQ(received.name, "Blaze");
  EXPECT_TRUE(received.IsBot());
  EXPECT_EQ(received.currentLap, 2);
  EXPECT_EQ(received.bestLapCheckpointTimes, sent.bestLapCheckpointTimes);
  EXPECT_NEAR(received.color.g, 0.5f, 0.01f);

  engine::Bytes forged(racing.Data().begin(), racing.Data().end());
  // Works because the split times are written last: 20.5f is 0x41A40000, and with 0x7f as its top
  // byte it becomes 0x7FA40000, a NaN, which reading has to refuse.
  forged.back() = 0x7f;  // a split time that is not a number
  net::NetworkReader forgedReader(forged);
  EXPECT_THROW(received.Deserialize(forgedReader, GameModeType::Racing), net::WireError);
}

}  // namespace
}  // namespace game
