#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <list>
#include <thread>

#include <gmock/gmock.h>

#include "engine/content/content_files.h"
#include "modes/match/match_info.h"
#include "modes/racing/racing_game_mode.h"
#include "platform/sockets/endpoint.h"
#include "support/racer.h"
#include "support/temporary_folder.h"

namespace game {
namespace {

using engine::Json;

/// The backend, a match server that hosts bots, and whole games, each in a process of its own and
/// in real time.
class OnlineRaceTest : public testing::Test {
 protected:
  static constexpr int kServerBots = 2;

  void StartMatchServer(const std::string& track) {
    const auto settings = Json::Object(
        {{"addresses", Json::Object({{"gameServer", backend->gameServer.ToString()}})}});
    std::ofstream(serverHome.Path() / "settings.json") << settings.Dump();
    matchServer.emplace(std::vector<std::string>{
        "env", "PISTONPARK_HOME=" + serverHome.Path().string(), "ALSOFT_DRIVERS=none",
        engine::ContentFiles::BesideProgram("pistonpark"), backend->relay.ToString(), "-batchmode",
        "-gameMode=2", "-level=" + track, "-sessionId=7", fmt::format("-numBots={}", kServerBots)});
    ASSERT_TRUE(matchServer->WaitForOutput("Connected to session with 1 players"));
  }

  /// The race that every menu shows. The event's race on show turns over on the clock, and games
  /// asked one after another may straddle that moment: a little later they all show the new one.
  static std::string TrackShownBy(const std::vector<Racer*>& racers) {
    std::vector<std::string> tracks;
    for (int asked = 0; asked < 5; ++asked) {
      tracks.clear();
      for (Racer* racer : racers) tracks.push_back(racer->Do("menu")["track"].AsString());
      if (std::ranges::count(tracks, tracks.front()) == std::ssize(tracks)) break;
      std::this_thread::sleep_for(std::chrono::seconds(2));
    }
    EXPECT_THAT(tracks, testing::Each(tracks.front()));
    return tracks.front();
  }

  test::TemporaryFolder home;
  test::TemporaryFolder serverHome;
  std::optional<test::BackendRun> backend{std::in_place, home.Path()};
  std::optional<test::ProgramRun> matchServer;
};

auto InSession(const Json& view) { return view["player"].AsInt() != 0; }

auto InState(RacingGameMode::GameState state) {
  return [state](const Json& view) { return view["state"].AsInt() == static_cast<int>(state); };
}

auto Online(bool online) {
  return [online](const Json& view) {
    return view["online"] == Json(online) && view["offline"] == Json(!online);
  };
}

// The servers go down under a game that waits in the online menu, and come back where they were.
TEST_F(OnlineRaceTest, AGameInTheMenuWaitsOutTheServersAndRacesOnceTheyAreBack) {
  Racer racer(backend->gameServer.ToString());
  racer.Await(Online(true));
  const std::string track = racer.Do("menu")["track"].AsString();

  const platform::Endpoint relay = backend->relay;
  const platform::Endpoint gameServer = backend->gameServer;
  backend->program.Signal(SIGKILL);
  backend->program.Wait();
  racer.Await(Online(false));

  backend.emplace(home.Path(), relay.port, gameServer.port);
  racer.Await(Online(true));
  StartMatchServer(track);
  racer.Do("race");
  racer.Await(InSession);
  racer.Await([](const Json& view) { return view["state"].AsInt() == 2; }, 40);
  racer.Do("leave");
  EXPECT_EQ(matchServer->Wait(), 0) << matchServer->Output();
}

// Each game goes from its city to the online menu and into the race by taps; the match server
// hosts the track that their menus show.
TEST_F(OnlineRaceTest, TwoGamesRaceTheServersBotsAndAgreeOnTheResultsWhenAThirdLeaves) {
  std::list<Racer> racers;
  for (int i = 0; i < 3; ++i) racers.emplace_back(backend->gameServer.ToString());
  for (Racer& racer : racers)
    racer.Await([](const Json& view) { return view["online"] == Json(true); });
  std::vector<Racer*> all;
  for (Racer& racer : racers) all.push_back(&racer);
  StartMatchServer(TrackShownBy(all));
  for (Racer& racer : racers) racer.Do("race");
  for (Racer& racer : racers) racer.Await(InSession);
  for (Racer& racer : racers) {
    racer.Await([](const Json& view) { return view["state"].AsInt() == 2; }, 40);
    racer.Do("hold");
  }

  usleep(20'000'000);
  racers.back().Do("leave");
  racers.pop_back();

  // The two that stayed, each seen to finish by both.
  const auto bothFinished = [](const Json& view) { return view["results"].Size() >= 2; };
  Json first;
  try {
    first = racers.front().Await(bothFinished, 240);
  } catch (const std::exception& error) {
    const std::string server = matchServer->Output();
    const std::string racer = racers.front().Output();
    FAIL() << error.what() << "\n"
           << server.substr(server.size() > 6000 ? server.size() - 6000 : 0) << "\n"
           << racer.substr(racer.size() > 6000 ? racer.size() - 6000 : 0);
  }
  const Json second = racers.back().Await(bothFinished, 60);
  const Json::Items& seenFirst = first["results"].AsArray();
  const Json::Items& seenSecond = second["results"].AsArray();
  ASSERT_GE(seenSecond.size(), 2u);
  EXPECT_EQ(seenFirst[0], seenSecond[0]);
  EXPECT_EQ(seenFirst[1], seenSecond[1]);
  EXPECT_NE(seenFirst[0].AsArray()[0], seenFirst[1].AsArray()[0]);

  for (Racer& racer : racers) racer.Do("leave");
  racers.clear();
  EXPECT_EQ(matchServer->Wait(), 0) << matchServer->Output();
  EXPECT_THAT(matchServer->Output(), testing::HasSubstr("No players left, exiting server..."));
}

// A phone that stalls through the countdown starts late, and its race clock starts late with it.
// So the game that crosses the line first can hear of a faster time afterwards: its banner moves
// down a place, to where the results put it.
TEST_F(OnlineRaceTest, AFasterTimeHeardAfterTheFinishMovesTheBannerDownAPlace) {
  Racer first(backend->gameServer.ToString());
  Racer late(backend->gameServer.ToString());
  for (Racer* racer : {&first, &late}) racer->Await(Online(true));
  StartMatchServer(TrackShownBy({&first, &late}));
  for (Racer* racer : {&first, &late}) racer->Do("race");
  for (Racer* racer : {&first, &late}) racer->Await(InSession);

  late.Await(InState(RacingGameMode::GameState::Countdown), 40);
  late.Signal(SIGSTOP);
  const auto stopped = std::chrono::steady_clock::now();
  first.Await(InState(RacingGameMode::GameState::Running), 40);
  // The first player is slow off the line, so that the late one makes the better time, yet still
  // crosses the line later.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  first.Do("hold");
  // The banner shows for about two seconds after the finish before the results cover it: the late
  // one's finish is to be heard in that time, about a second after the first's.
  std::this_thread::sleep_until(stopped + std::chrono::milliseconds(3300));
  late.Signal(SIGCONT);
  late.Await(InState(RacingGameMode::GameState::Running), 20);
  late.Do("hold");
  const net::PlayerId lateId = late.Do()["player"].AsInt();
  const net::PlayerId firstId = first.Do()["player"].AsInt();

  const auto hasBanner = [](const Json& view) { return view.Contains("banner"); };
  const std::string before = first.Await(hasBanner, 300)["banner"].AsString();
  EXPECT_FALSE(late.Do().Contains("banner")) << "the late game crossed the line first";
  const Json moved =
      first.Await([&](const Json& view) { return view["banner"].AsString() != before; }, 60);

  const Json::Items& results = moved["results"].AsArray();
  const auto placeOf = [&](net::PlayerId id) {
    const auto found = std::ranges::find_if(
        results, [&](const Json& result) { return result.AsArray()[0].AsInt() == id; });
    return static_cast<int>(found - results.begin()) + 1;
  };
  EXPECT_LT(placeOf(lateId), placeOf(firstId));
  EXPECT_THAT(moved["banner"].AsString(),
              testing::EndsWith(MatchInfo::GetPositionString(placeOf(firstId))));
  EXPECT_THAT(before, testing::EndsWith(MatchInfo::GetPositionString(placeOf(firstId) - 1)));

  for (Racer* racer : {&first, &late}) racer->Do("leave");
}

}  // namespace
}  // namespace game
