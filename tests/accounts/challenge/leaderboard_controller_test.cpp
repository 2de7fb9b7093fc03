/*
 * Runs the game's challenge client against a small web server in the same process, whose replies
 * each test sets by route. SetUp gives each route a usable reply and points the client at the
 * server, and GoOnline then enters the city and waits for the day's challenge. From there a test
 * changes a reply, lets game time pass and looks at the client's state and at how often a route
 * was asked. Many waits last 61 seconds because a URL that succeeded is held back for a minute.
 * Shortening them would make requests vanish without an error.
 */
#include "accounts/challenge/leaderboard_controller.h"

#include <atomic>
#include <mutex>

#include "backend/backend.h"
#include "backend/http/http_server.h"
#include "platform/storage/settings.h"
#include "racing/entry/race_data.h"
#include "support/in_city_test.h"
#include "support/playtest/target.h"
#include "tycoon_ui/challenge/daily_challenge_energy.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::Not;

/// A web API that answers as it is told, and counts what it is asked.
class FakeChallengeApi {
 public:
  // The handler takes the route from the second segment: "/api/getRanking/x" gives "getRanking". A
  // route without a reply is refused as not found.
  FakeChallengeApi()
      : server(platform::Endpoint{std::string(platform::kLoopbackHost), 0}, backend::Certificate{},
               backend::HttpServer::WebHandler([this](const backend::WebRequest& request) {
                 const std::scoped_lock lock(mutex);
                 const std::string& route = request.segments.at(1);
                 // Counted before the reply is looked up, so refused requests count as well. The
                 // tests of repeated tries rely on this.
                 ++asked[route];
                 last[route] = request;
                 const auto reply = replies.find(route);
                 if (reply == replies.end())
                   throw backend::HttpRefusal(backend::HttpRefusal::NotFound, "");
                 return reply->second;
               })) {}

  std::string Url() const { return server.Url() + "api/"; }
  void Answer(const std::string& route, std::string reply) {
    const std::scoped_lock lock(mutex);
    replies[route] = std::move(reply);
  }
  // Forgetting the reply is enough, as the handler refuses a route that has none. Answer brings it
  // back.
  void Refuse(const std::string& route) {
    const std::scoped_lock lock(mutex);
    replies.erase(route);
  }
  // A route that was never asked gives 0, since the map creates the missing entry.
  int Asked(const std::string& route) {
    const std::scoped_lock lock(mutex);
    return asked[route];
  }
  backend::WebRequest Last(const std::string& route) {
    const std::scoped_lock lock(mutex);
    return last[route];
  }

 private:
  // The handler and the test may run on different threads, so each access to the three maps takes
  // this lock. The maps and the lock come before the server and are therefore destroyed after it.
  std::mutex mutex;
  std::map<std::string, std::string> replies;
  std::map<std::string, int> asked;
  std::map<std::string, backend::WebRequest> last;
  backend::HttpServer server;
};

/// The challenge's client in the first city, against a web API that may misbehave.
class LeaderboardControllerTest : public test::FrameworkTest {
 protected:
  void SetUp() override {
    // A test may replace any of these before GoOnline, which makes them the replies of an ordinary
    // day: a race, no rank yet and no prize to claim.
    api.Answer("getChallengeId", R"({"id":"day one","index":2,"timeLeft":90.5})");
    api.Answer("getRaceToken", R"({"token":"race/one?"})");
    api.Answer("getRanking", R"({"ranking":-1,"score":0})");
    api.Answer("getLeaderboard", R"({"leaderBoardEntries":[]})");
    api.Answer("checkClaimablePrizes", R"({"position":-1,"id":-1})");
    api.Answer("updateUser", R"({"status":1})");
    api.Answer("claimPrize", R"({"status":1})");
    api.Answer("setRaceStart", R"({"status":1})");
    api.Answer("setRaceEnd", R"({"status":1})");
    test::FrameworkTest::SetUp();
    platform::Settings::Get().SetAddress("challengeApi", api.Url());
  }

  static LeaderboardController& Client() { return *LeaderboardController::instance; }
  // Tests that expect the first load to fail call EnterCity instead, because this waits until the
  // client is online.
  void GoOnline() {
    EnterCity();
    RunUntil([] { return Client().IsOnline(); });
  }

  FakeChallengeApi api;
};

TEST_F(LeaderboardControllerTest, TheDaysRaceComesWithItsCountdownAndRefillsTheEnergyOnANewDay) {
  GoOnline();
  EXPECT_EQ(Client().currentMap->title, "Windmill Downs");
  // The countdown holds whole seconds, so the 90.5 of the reply reads as 90.
  EXPECT_EQ(Client().challengeTimer, 90);
  DailyChallengeEnergy& energy = *Client().myEnergy;
  EXPECT_EQ(energy.Amount(), 5);
  EXPECT_TRUE(energy.ReduceEnergy());
  // The spent entry is stored at once, as text.
  EXPECT_EQ(SaveStore().GetData("DailyChallengeEnergy", "global"), "4");

  // The same day leaves the energy alone; the next refills it.
  Client().challengeTimer = 1;
  // The countdown of 1 runs out here and the server still names "day one", so the energy has to
  // stay at 4.
  RunFor(2);
  EXPECT_EQ(energy.Amount(), 4);
  api.Answer("getChallengeId", R"({"id":"day two","index":1,"timeLeft":100})");
  // Lets the minute's hold on getChallengeId pass, or the reload after the next countdown would
  // not reach the server and "day two" would not arrive.
  RunFor(61);
  Client().challengeTimer = 1;
  RunUntil([&] { return energy.Amount() == 5; });
  EXPECT_EQ(SaveStore().GetData(DataType::LastRaceID, "global"), "day two");
}

// The server picks the day's race by its place in the game's collection: a place past its end
// leaves the game without a challenge that day.
TEST_F(LeaderboardControllerTest, TheServerDrawsFromAsManyTracksAsTheGamesCollectionHolds) {
  EnterCity();
  const Ref<RaceDataCollection> tracks = Client().GetChallengeTracks();
  ASSERT_TRUE(tracks);
  // The two numbers are kept apart, one in the backend and one in the game's content, so adding or
  // removing a track means changing both.
  EXPECT_EQ(backend::kChallengeTracks, std::ssize(tracks->tracks));
}

TEST_F(LeaderboardControllerTest, AChallengeThatCouldNotBeLoadedAtTheStartIsAskedForAgain) {
  api.Answer("getChallengeId", "the server is starting");
  EnterCity();
  RunFor(30);
  EXPECT_FALSE(Client().IsOnline());
  api.Answer("getChallengeId", R"({"id":"day one","index":1,"timeLeft":500})");
  // The test makes no call of its own here: the client has to ask again by itself, within about a
  // minute.
  RunUntil([] { return Client().IsOnline(); }, 62);
  EXPECT_LE(Client().challengeTimer, 500);
}

TEST_F(LeaderboardControllerTest, ACountdownBeyondWhatCanBeCountedIsCutToTheLongest) {
  // 1e39 is beyond both int and the range of a float, about 3.4e38. Converting such a value to int
  // is undefined in C++, so it must be limited before the conversion.
  api.Answer("getChallengeId", R"({"id":"day one","index":1,"timeLeft":1e39})");
  GoOnline();
  EXPECT_EQ(Client().challengeTimer, INT_MAX);
}

TEST_F(LeaderboardControllerTest, AReplyThatCannotBeUsedChangesNothingAndEndsItsChain) {
  for (const char* reply : {"garbage", "[1]", R"({"id":"","index":1})", R"({"id":"x","index":0})",
                            R"({"id":"x","index":4})", R"({"index":"1"})"}) {
    // The replies fail in different ways: no JSON, no object, an empty id, a place below the first
    // track, one past the last, and a place given as text without an id.
    api.Answer("getChallengeId", reply);
    Client().LoadOnlineStatus();
    RunFor(1);
    EXPECT_FALSE(Client().currentMap) << reply;
    // The token request follows a usable challenge, so a count of 0 shows that the chain stopped
    // at the first reply.
    EXPECT_EQ(api.Asked("getRaceToken"), 0) << reply;
    RunFor(61);
  }
  EXPECT_FALSE(Client().IsOnline());
  EXPECT_EQ(Client().myEnergy->Amount(), 5);
}

TEST_F(LeaderboardControllerTest, AnExpiredChallengeIsReloadedUntilOneArrives) {
  GoOnline();
  api.Answer("getChallengeId", "nonsense");
  Client().challengeTimer = 2;
  RunFor(1.5);
  // The countdown drops once per full second: 1.5 seconds take it from 2 to 1.
  EXPECT_EQ(Client().challengeTimer, 1);
  // The reload at the end is dropped at the gate, since the same request succeeded just now.
  RunFor(1);
  // At zero the countdown jumps to a very high value instead of going negative, while the reload
  // is still to come.
  EXPECT_GT(Client().challengeTimer, 99990);
  EXPECT_EQ(api.Asked("getChallengeId"), 1);
  // 64 seconds cover the minute's hold and a little more, so each such wait lets exactly one
  // further request through.
  RunFor(64);
  EXPECT_EQ(api.Asked("getChallengeId"), 2);
  RunFor(64);
  EXPECT_EQ(api.Asked("getChallengeId"), 3);
  api.Answer("getChallengeId", R"({"id":"day one","index":1,"timeLeft":500})");
  RunFor(64);
  EXPECT_LE(Client().challengeTimer, 500);
  const int settled = api.Asked("getChallengeId");
  // The countdown began at 500 or less and at most 64 and 122 seconds have passed, so it has not
  // run out and nothing may be asked.
  RunFor(122);
  EXPECT_EQ(api.Asked("getChallengeId"), settled);
}

TEST_F(LeaderboardControllerTest, ComingBackAfterTheDayChangedBringsTheNewDayAsAFreshStartDoes) {
  api.Answer("getChallengeId", R"({"id":"day one","index":2,"timeLeft":43000})");
  api.Answer("getRanking", R"({"ranking":3,"score":100})");
  GoOnline();
  RunFor(61);
  DailyChallengeEnergy& energy = *Client().myEnergy;
  // Expects rank 3 on screen and at least one entry left. It leaves the same state behind, so that
  // it can run again for the next day.
  const auto nextDay = [&](const char* id, const std::function<void()>& goAway) {
    Expect(test::Label("#3"));
    EXPECT_TRUE(energy.ReduceEnergy());
    api.Answer("getChallengeId", fmt::format(R"({{"id":"{}","index":1,"timeLeft":86000}})", id));
    api.Answer("getRanking", R"({"ranking":-1,"score":0})");
    // Taken before the day changes, so that the check below finds exactly one more request. None
    // would mean an incomplete reload, two a doubled one.
    const int prizeChecks = api.Asked("checkClaimablePrizes");
    goAway();
    RunFor(2);
    EXPECT_EQ(Client().currentOnlineRaceInfo->id, id);
    // The new day brings 86000 seconds and two have passed, while the old one had 43000 at most.
    EXPECT_GT(Client().challengeTimer, 85000);
    EXPECT_EQ(energy.Amount(), 5);
    EXPECT_EQ(api.Asked("checkClaimablePrizes"), prizeChecks + 1);
    ExpectAbsent(test::Label("#3"));
    // The day's first race ranks the player again.
    api.Answer("getRanking", R"({"ranking":3,"score":100})");
    Client().GetCurrentRankingFromServer({}, true);
    RunFor(61);
  };
  // Paused and resumed, or with the clock moved on as the game ran.
  nextDay("day two", [&] { GoAway(43200); });
  // A day of 86400 seconds passes the 86000 that day two had left, just as the pause of 43200
  // passed the 43000 of day one.
  nextDay("day three", [&] { clock.Advance(engine::TimeSpan::FromDays(1)); });
}

TEST_F(LeaderboardControllerTest, URLsCarryEachValueAsOneSegmentAndTheTimeWithAPoint) {
  GoOnline();
  Client().SendRaceStartTimeToServer({}, true);
  Client().SendRaceEndTimeToServer(42.5f, {}, true);
  RunUntil([&] { return api.Asked("setRaceEnd") == 1; });
  const backend::WebRequest end = api.Last("setRaceEnd");
  // The token's slash and question mark must be escaped by the client. Otherwise the slash would
  // split the token into two segments and the question mark would start the query.
  EXPECT_EQ(end.segments, (std::vector<std::string>{"api", "setRaceEnd", "race/one?", "42.5000"}));
  EXPECT_EQ(end.query.at("token"), ThePlayer().GetGUID());
  EXPECT_EQ(api.Last("getRanking").segments.at(2), "day one");

  // A nick of 3 to 20 characters is kept and sent; any other is ignored altogether.
  for (const auto& [nick, isTaken] : {std::pair("ab", false),
                                      {"abcdefghijklmnopqrstu", false},
                                      {"a/b", true},
                                      {"abcdefghijklmnopqrst", true}}) {
    const int sent = api.Asked("updateUser");
    const std::string before = ThePlayer().GetPlayer().GetNick();
    Client().UpdatePlayerNick(nick);
    RunFor(1);
    // The limits are tried from both sides: 2 and 21 characters are ignored, 3 and 20 are taken.
    // The nick of 3 also holds a slash, which has to stay within one segment.
    EXPECT_EQ(ThePlayer().GetPlayer().GetNick(), isTaken ? nick : before) << nick;
    EXPECT_EQ(api.Asked("updateUser"), sent + (isTaken ? 1 : 0)) << nick;
    if (isTaken) EXPECT_EQ(api.Last("updateUser").segments.at(2), nick);
  }

  // With no race token held, a race post sends nothing.
  Client().currentRaceToken.reset();
  // Sent with force, so the minute's hold cannot be the reason that nothing arrives.
  Client().SendRaceEndTimeToServer(1, {}, true);
  RunFor(1);
  EXPECT_EQ(api.Asked("setRaceEnd"), 1);
  Stop();
  EXPECT_THAT(ReadFile("log.txt"), Not(HasSubstr("race/one")));
}

// The standings would otherwise name the player by a nick that the game never shows.
TEST_F(LeaderboardControllerTest, TheNickThatTheGameShowsReachesTheStandingsOnce) {
  api.Refuse("updateUser");
  GoOnline();
  RunFor(1);
  const std::string nick = ThePlayer().GetPlayer().GetNick();
  // One update, tried twice because it was refused.
  ASSERT_EQ(api.Asked("updateUser"), 2);
  EXPECT_EQ(api.Last("updateUser").segments.at(2), nick);

  // Refused, it goes again the next time the game is online; taken, never again.
  api.Answer("updateUser", R"({"status":1})");
  // The first round sends the nick once more, 2 + 1 = 3, and it is taken. The second round sends
  // nothing, so the count stays at 3.
  for (const int asked : {3, 3}) {
    RunFor(61);
    Client().LoadOnlineStatus();
    RunFor(2);
    EXPECT_EQ(api.Asked("updateUser"), asked);
  }
  // A new start must remember that the nick was taken, so this has to survive in the save.
  RestartGame();
  GoOnline();
  RunFor(2);
  EXPECT_EQ(api.Asked("updateUser"), 3);
}

TEST_F(LeaderboardControllerTest, APrizeIsGrantedOnlyWhenTheServerApprovesItsClaim) {
  api.Answer("checkClaimablePrizes", R"({"position":1,"id":7})");
  GoOnline();
  RunUntil([] { return Client().prizesReadyToClaim; });
  const double gems = ThePlayer().GetCurrency(CurrencyType::Gems);

  // Without a status, nothing is decided; a refusal forgets the prize.
  for (const auto& [reply, isPending] :
       {std::pair(R"({"ok":true})", true), {R"({"status":-1})", false}}) {
    api.Answer("claimPrize", reply);
    bool opened = false;
    Client().GetPermissionToClaim(7, [&] { opened = true; });
    RunFor(1);
    EXPECT_FALSE(opened) << reply;
    EXPECT_EQ(Client().prizesReadyToClaim, isPending) << reply;
    // The next reply is for the same claim URL, which would be held back if the last request
    // succeeded less than a minute ago.
    RunFor(61);
  }
  EXPECT_EQ(ThePlayer().GetCurrency(CurrencyType::Gems), gems);

  // An approved one grants its tier's rewards once.
  Client().prizesReadyToClaim = true;
  // The refusal above made the client forget the prize, so position 1 and id 7 are put back by
  // hand.
  Client().prizeToGiveNextOpen = {1, 7, ""};
  api.Answer("claimPrize", R"({"status":1})");
  bool opened = false;
  Client().GetPermissionToClaim(7, [&] { opened = true; });
  RunUntil([&] { return opened; });
  Client().ClaimRewards();
  Client().ClaimRewards();
  // ClaimRewards ran twice but the 50 gems came once: the first call has to use up the prize.
  EXPECT_EQ(ThePlayer().GetCurrency(CurrencyType::Gems), gems + 50);
  EXPECT_FALSE(Client().prizesReadyToClaim);
}

TEST_F(LeaderboardControllerTest, ASucceededURLIsHeldBackForAMinuteUnlessForcedAndAFailedOneIsNot) {
  GoOnline();
  RunFor(1);
  const int asked = api.Asked("getRanking");
  // A caller of its own, with a hold of 60 seconds and two tries, starts with no URL held back by
  // the game's earlier requests.
  ApiCaller caller(Client(), 60, 2);
  const std::string ranking = api.Url() + "getRanking/x?apiv=3&token=t";
  const std::string missing = api.Url() + "nowhere?apiv=3&token=t";
  int processed = 0, succeeded = 0;
  const auto get = [&](const std::string& url, bool force = false) {
    caller.Get(url, [&](const std::string&) { ++processed; }, [&] { ++succeeded; }, force);
    RunFor(0.5);
  };
  get(ranking);
  get(ranking);
  // The second call fell within the hold. It is dropped without either callback, so a caller
  // cannot count on being called back.
  EXPECT_EQ(processed, 1);
  EXPECT_EQ(succeeded, 1);
  get(ranking, true);
  EXPECT_EQ(succeeded, 2);
  RunFor(60);
  get(ranking);
  EXPECT_EQ(succeeded, 3);
  // Four calls made three requests, since only the second was held back.
  EXPECT_EQ(api.Asked("getRanking"), asked + 3);

  // Each failure is tried twice, calls nothing and leaves the gate open.
  get(missing);
  get(missing);
  // Two calls with two tries each make four requests. Had the first failure closed the gate, there
  // would be two.
  EXPECT_EQ(api.Asked("nowhere"), 4);
  EXPECT_EQ(succeeded, 3);
}

// The screen waits for the day's race token before it offers the race, and then offers it while an
// entry is left.
TEST_F(LeaderboardControllerTest, TheScreenOffersTheRaceOnceItsTokenIsInAndWhileEntriesLast) {
  GoOnline();
  api.Refuse("getRaceToken");
  UIController& ui = *UIController::instance;
  ui.DismissAll();
  ui.OpenLeaderboardView();
  Play("until \"Looking up today's race...\" 10\nexpect \"Windmill Downs\"\nwait 2");
  Play("expect \"Looking up today's race...\"\nabsent \"Race!\"");

  // Each opening asks for the token again.
  api.Answer("getRaceToken", R"({"token":"race/one?"})");
  ui.DismissAll();
  RunFor(0.5);
  ui.OpenLeaderboardView();
  Play("until \"Race!\" 10\nabsent \"Looking up today's race...\"");

  DailyChallengeEnergy& energy = *Client().myEnergy;
  // ReduceEnergy gives false once no entry is left, which ends the loop at 0 of 5.
  while (energy.ReduceEnergy()) {
  }
  Play("absent \"Race!\"\nexpect \"0/5\"");
  // The open screen has to follow the refill by itself, as it is not opened again.
  energy.ResetEnergy();
  Play("expect \"Race!\"\nexpect \"5/5\"");
}

TEST_F(LeaderboardControllerTest, TiersAreFoundInListOrder) {
  EnterCity();
  for (const auto& [rank, expected] : {std::pair(1, RaceRankRange(1, 1)),
                                       {2, RaceRankRange(10, 2)},
                                       {10, RaceRankRange(10, 2)},
                                       {11, RaceRankRange(100, 11)},
                                       {101, RaceRankRange()},
                                       {-1, RaceRankRange()}}) {
    // A range is written with its last rank first: (10, 2) covers ranks 2 to 10, so both ends are
    // tried. Rank 101, past the last tier, and -1, no rank, give an empty range.
    EXPECT_EQ(Client().GetCurrentTier(rank), expected) << rank;
  }
  EXPECT_FALSE(Client().GetCurrentRankRewardCollection(101));
}

}  // namespace
}  // namespace game
