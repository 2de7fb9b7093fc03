#include "app/server_settings.h"
#include "backend/challenge/challenge_routes.h"
#include "backend/challenge/challenge_store.h"
#include "support/game_test.h"

namespace game {
namespace {

/// A day on which many players have raced before this one.
class CrowdedChallengeTest : public test::GameTest {
 protected:
  static constexpr int kRivals = 24;

  CrowdedChallengeTest() {
    backend::ChallengeStore store(DataPath() / app::kBackendDatabaseName);
    const std::string today = backend::ChallengeRoutes::ChallengeIdOn(clock.UtcNow());
    for (int i = 1; i <= kRivals; ++i) {
      const std::string player = fmt::format("rival-{}", i);
      store.MeetPlayer(player, fmt::format("Rival_{}", i));
      const std::string token = store.RaceToken(player, today);
      store.StartRace(token);
      store.EndRace(token, (60 + i) * 10000);
    }
  }
};

TEST_F(CrowdedChallengeTest, TheStandingsScrollDownToTheSlowestTime) {
  Play("include parts/into_city.play");
  WaitFor("Challenge/Container");
  Tap("Challenge/Container");
  WaitFor(test::Label("Rival_1"));
  Expect(test::Label("61.0"));
  for (int drag = 0; drag < 6; ++drag) Drag({360, 820}, {360, 560});
  RunFor(0.5);
  // A tap fails on a row that a finger cannot reach.
  Tap(test::Label(fmt::format("Rival_{}", kRivals)));
}

/// A device whose challenge server does not answer.
class OfflineChallengeTest : public test::GameTest {
 protected:
  OfflineChallengeTest() {
    WriteFile("settings.json", R"({"addresses": {"challengeApi": "http://127.0.0.1:9/api/"}})");
  }
};

TEST_F(OfflineChallengeTest, TheTrophyStaysHiddenUntilTheChallengeAnswers) {
  Play("include parts/into_city.play");
  RunFor(5);
  Expect("LeftButtons/Settings");
  ExpectAbsent("Challenge/Container");
}

}  // namespace
}  // namespace game
