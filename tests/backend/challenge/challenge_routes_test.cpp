/*
 * Hands ready-made requests to ChallengeRoutes, with no web server between, and follows a daily
 * challenge from its track to its prizes. Time stands still until a test moves the virtual clock,
 * so a challenge ends only when NextDay is called. A race is a chain of requests: a token for
 * today's challenge, a start, then an end with the time as text. The "token" parameter alone says
 * who is asking, so a test acts as a player by giving that player's string.
 */
#include "backend/challenge/challenge_routes.h"

#include <gmock/gmock.h>

#include "backend/http/http_server.h"
#include "support/temporary_folder.h"

namespace backend {
namespace {

using engine::Json;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int kTracks = 3;

/// Requests as the game, or a hostile client, could send them.
class ChallengeRoutesTest : public testing::Test {
 protected:
  // Noon leaves 12 hours, or 43200 seconds, to midnight, which the countdown test expects.
  ChallengeRoutesTest() { clock.Set(engine::DateTime::FromDate(2025, 6, 2, 12)); }

  Json Ask(const std::string& player, std::vector<std::string> path, bool isPost = false) {
    path.insert(path.begin(), "api");
    const WebRequest request{isPost, std::move(path), {{"apiv", "3"}, {"token", player}}};
    return Json::Parse(routes.Answer(request));
  }

  // Asked afresh on each call, so after NextDay it names the new day's challenge, and RaceToken
  // follows it.
  std::string Today() { return Ask("ada", {"getChallengeId", "daily"})["id"].AsString(); }
  std::string RaceToken(const std::string& player) {
    return Ask(player, {"getRaceToken", Today()})["token"].AsString();
  }
  // The order matters, as an end without a start is refused. A player may race again on the same
  // day: the token is then the same one, started once more.
  void Race(const std::string& player, std::string time) {
    const std::string token = RaceToken(player);
    Ask(player, {"setRaceStart", token}, true);
    Ask(player, {"setRaceEnd", token, std::move(time)}, true);
  }
  void NextDay() { clock.Advance(engine::TimeSpan::FromDays(1)); }

  test::TemporaryFolder folder;
  engine::VirtualClock clock;
  // Uses the folder and the clock, so it must be declared after both.
  ChallengeRoutes routes{folder.Path() / "backend.sqlite", clock, kTracks};
};

TEST_F(ChallengeRoutesTest, TheChallengeChangesDailyAndCountsDownToMidnight) {
  const Json today = Ask("ada", {"getChallengeId", "daily"});
  EXPECT_EQ(today["timeLeft"].AsDouble(), 12 * 3600);
  std::set<int> indices;
  // As many days as there are tracks, so each index from 1 to 3 must turn up exactly once. The ids
  // of later days are compared with the first day's, not with each other.
  for (int day = 0; day < kTracks; ++day, NextDay()) {
    const Json challenge = Ask("ada", {"getChallengeId", "daily"});
    EXPECT_NE(day == 0 ? "" : today["id"].AsString(), challenge["id"].AsString());
    indices.insert(challenge["index"].AsInt());
  }
  EXPECT_EQ(indices, (std::set<int>{1, 2, 3}));
}

TEST_F(ChallengeRoutesTest, RanksGoFastestFirstAndKeepEachPlayersBestTime) {
  // Without a finished race there is no rank, which is told as -1.
  EXPECT_EQ(Ask("ada", {"getRanking", Today()})["ranking"].AsInt(), -1);
  Race("ada", "40.5000");
  Race("bob", "35.2500");
  // Slower than ada's 40.5, so it must change nothing, while the next one improves her best. Cy
  // then equals her 30.1234 without pushing her from first place, and bob's 35.25 comes third
  // behind both.
  Race("ada", "50.0000");
  Race("ada", "30.1234");
  Race("cy", "30.1234");
  const Json ada = Ask("ada", {"getRanking", Today()});
  EXPECT_EQ(ada["ranking"].AsInt(), 1);
  EXPECT_DOUBLE_EQ(ada["score"].AsDouble(), 30.1234);
  EXPECT_EQ(Ask("bob", {"getRanking", Today()})["ranking"].AsInt(), 3);

  Ask("bob", {"updateUser", "Bob-the_1st"});
  const Json board = Ask("ada", {"getLeaderboard", Today()});
  const Json& rows = board["leaderBoardEntries"];
  // Five races leave three rows, one for each player.
  ASSERT_EQ(rows.Size(), 3);
  EXPECT_EQ(rows.AsArray()[1]["player"]["position"].AsString(), "1");
  EXPECT_EQ(rows.AsArray()[2]["player"]["nick"].AsString(), "Bob-the_1st");
  EXPECT_DOUBLE_EQ(rows.AsArray()[2]["score"].AsDouble(), 35.25);
}

TEST_F(ChallengeRoutesTest, ARaceTokenServesItsOwnPlayerOnlyAndAnEndNeedsAStart) {
  const std::string token = RaceToken("ada");
  EXPECT_EQ(RaceToken("ada"), token);
  // Turns the outcome into text, so that refusals and acceptance are checked alike. Every request
  // made through it is a post.
  const auto refusal = [&](const std::string& player, std::vector<std::string> path) {
    try {
      Ask(player, std::move(path), true);
    } catch (const HttpRefusal& refused) {
      return std::string(refused.what());
    }
    return std::string("accepted");
  };
  EXPECT_EQ(refusal("ada", {"setRaceEnd", token, "30.0"}), "the race has not started");
  EXPECT_EQ(refusal("bob", {"setRaceStart", token}), "wrong race token");
  EXPECT_EQ(refusal("ada", {"setRaceStart", "forged"}), "wrong race token");
  EXPECT_EQ(refusal("ada", {"setRaceStart", token}), "accepted");
  // The race has started by now, so only the time can be at fault. The last two are above zero,
  // yet would read 0.0000 at the four decimals that times have elsewhere in these tests.
  for (const char* time : {"30,5", "-1", "nan", "1e9", "", "0", "1e-300", "0.00004"})
    EXPECT_EQ(refusal("ada", {"setRaceEnd", token, time}), "not a race time") << time;
  NextDay();
  // The token, the start and the time are all good here, so the refusal comes from the day alone.
  EXPECT_EQ(refusal("ada", {"setRaceEnd", token, "30.0"}), "the challenge is over");

  // Calls the routes directly because Ask would add the token parameter that this request must
  // lack.
  EXPECT_THAT([&] { routes.Answer({false, {"api", "getRanking", "x"}, {{"apiv", "3"}}}); },
              ThrowsMessage<HttpRefusal>(HasSubstr("wrong token")));
  // Two characters are too few for a nick, and 21 are too many.
  for (const char* nick : {"ab", "abcdefghijklmnopqrstu"})
    EXPECT_THROW(Ask("ada", {"updateUser", nick}), HttpRefusal) << nick;
}

TEST_F(ChallengeRoutesTest, WhatTheStandingsShowOfAPlayerCannotActAsThatPlayer) {
  // Whoever learns this id can send it as the token and act as ada, so the standings must not show
  // it.
  const std::string ada = "5d0c8f1e-3b7a-4c29-9e61-0a4f2b8d7c35";
  Race(ada, "40.0");
  Ask(ada, {"updateUser", "Ada"});
  const Json board = Ask("bob", {"getLeaderboard", Today()});
  const std::string shown = board.Dump();
  EXPECT_THAT(shown, testing::Not(HasSubstr(ada)));

  // Whatever a rival takes from the row, it races and renames a player of its own.
  const Json& row = board["leaderBoardEntries"].AsArray().at(0);
  // Each value shown is tried as a token. Had one stood for ada, her 40 would have become the
  // faster 10 and her nick Mallory, which the checks after the loop would catch.
  for (const std::string& taken : {row["player"]["nick"].AsString(),
                                   row["player"]["position"].AsString(), row["score"].Dump()}) {
    Race(taken, "10.0");
    Ask(taken, {"updateUser", "Mallory"});
  }
  EXPECT_EQ(Ask(ada, {"getRanking", Today()})["score"].AsDouble(), 40);
  EXPECT_THAT(Ask("bob", {"getLeaderboard", Today()}).Dump(), HasSubstr(R"("nick":"Ada")"));
}

TEST_F(ChallengeRoutesTest, AFinishedChallengeGivesEachRankedPlayerOnePrizeForItsOwnerOnly) {
  Race("ada", "40.0");
  Race("bob", "30.0");
  // While the challenge still runs there is no prize, and the id is -1.
  EXPECT_EQ(Ask("ada", {"checkClaimablePrizes"})["id"].AsInt(), -1);
  NextDay();
  const Json adas = Ask("ada", {"checkClaimablePrizes"});
  const Json bobs = Ask("bob", {"checkClaimablePrizes"});
  EXPECT_EQ(adas["position"].AsInt(), 2);
  EXPECT_EQ(bobs["position"].AsInt(), 1);
  EXPECT_EQ(Ask("cy", {"checkClaimablePrizes"})["position"].AsInt(), -1);

  const std::string id = fmt::format("{}", adas["id"].AsInt());
  // Bob's attempt must fail without using the prize up, since ada's own claim succeeds right after
  // it. Her second claim fails, and so does an id that is not a number, by a status of -1 and not
  // by an exception.
  EXPECT_EQ(Ask("bob", {"claimPrize", id})["status"].AsInt(), -1);
  EXPECT_EQ(Ask("ada", {"claimPrize", id})["status"].AsInt(), 1);
  EXPECT_EQ(Ask("ada", {"claimPrize", id})["status"].AsInt(), -1);
  EXPECT_EQ(Ask("ada", {"claimPrize", "x"})["status"].AsInt(), -1);
  EXPECT_EQ(Ask("ada", {"checkClaimablePrizes"})["id"].AsInt(), -1);
}

}  // namespace
}  // namespace backend
