#include "accounts/profile/player_profile.h"
#include "support/game_test.h"

namespace game {
namespace {

using MatchPauseTest = test::GameTest;

// A phone put away in the middle of an online race keeps what the profile has gained so far: the
// race writes the profile out as the game goes to the background.
TEST_F(MatchPauseTest, GoingToTheBackgroundInAnOnlineRaceSavesTheProfile) {
  Play(R"(
    include parts/into_city.play
    wait 1
    include parts/to_dusty_canyon.play
    wait 1
    tap "Race the bots"
    until "GO!" 30
    hold UI/InGame 3
  )");
  ++PlayerProfile::local().matchesWon;
  const std::string before = ReadFile("prefs.json");
  Play("wait 1");
  // Compared whole, since the stored profile is a long cipher text.
  ASSERT_TRUE(ReadFile("prefs.json") == before) << "nothing else writes the profile meanwhile";

  Play("away 30");
  EXPECT_TRUE(ReadFile("prefs.json") != before) << "the pause wrote the profile";
}

}  // namespace
}  // namespace game
