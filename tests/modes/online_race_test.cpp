#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <list>
#include <thread>

#include <gmock/gmock.h>

#include "engine/content/content_files.h"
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

}  // namespace
}  // namespace game
