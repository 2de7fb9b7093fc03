#include "accounts/challenge/leaderboard_controller.h"
#include "accounts/profile/player_profile.h"
#include "app/server_settings.h"
#include "backend/challenge/challenge_routes.h"
#include "backend/challenge/challenge_store.h"
#include "engine/core/bytes.h"
#include "framework/player/player_controller.h"
#include "platform/codec/encoding.h"
#include "platform/crypto/crypto.h"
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

using ChallengeNameTest = test::GameTest;

// The standings, the challenge's screen and the online menu know the player by one name, also
// before the player has picked one.
TEST_F(ChallengeNameTest, TheStandingsNameANewPlayerAsTheGameDoes) {
  Play("include parts/into_city.play");
  RunUntil([] { return LeaderboardController::instance->IsOnline(); });
  RunFor(2);
  const Player& player = PlayerController::instance->GetPlayer();
  EXPECT_EQ(PlayerProfile::local().Name, player.GetNick());

  backend::ChallengeStore store(DataPath() / app::kBackendDatabaseName);
  const std::string today = backend::ChallengeRoutes::ChallengeIdOn(clock.UtcNow());
  const std::string key = platform::ToHex(platform::Sha256(engine::AsBytes(player.GetGUID())));
  const std::string token = store.RaceToken(key, today);
  store.StartRace(token);
  store.EndRace(token, 600000);
  const std::vector<backend::ChallengeStore::Row> board = store.Board(today, 10);
  ASSERT_EQ(board.size(), 1);
  EXPECT_EQ(board[0].nick, player.GetNick());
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
