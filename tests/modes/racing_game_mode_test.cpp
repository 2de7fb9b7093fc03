#include "framework/flow/game_controller.h"
#include "modes/racing/racing_game_mode.h"
#include "race_mode_test.h"
#include "racing/controls/player_vehicle_controller.h"
#include "support/snapshot.h"

namespace game {
namespace {

using test::Label;
using RaceFromTheCityTest = test::RaceModeTest;
using Result = RacingGameMode::RaceResult;

TEST_F(RaceFromTheCityTest, ATapStartsARaceAgainstSevenBotsThatEndsWithResultsAndTheCity) {
  EnterTrack("Racing_SunnyHills");
  ASSERT_TRUE(mode);
  ASSERT_TRUE(LocalCar());
  EXPECT_EQ(mode->gameState, RacingGameMode::GameState::WaitingForPlayers);
  test::Snapshot("race_start");

  StartRace();
  EXPECT_EQ(mode->gameState, RacingGameMode::GameState::Countdown);
  EXPECT_EQ(mode->vehicles.size(), 8u);
  EXPECT_EQ(mode->Match().BotPlayerCount(), 7);
  Expect(Label("3"));
  test::Snapshot("race_countdown");
  RunUntil([&] { return mode->gameState == RacingGameMode::GameState::Running; }, 4);
  HoldScreen();
  Expect(Label("GO!"));
  RunFor(20);
  test::Snapshot("race_running");

  RunUntil([&] { return EveryCarHasFinished(); }, 400);
  ASSERT_EQ(mode->raceResults.size(), 8u);
  for (size_t i = 0; i < mode->raceResults.size(); ++i) {
    EXPECT_EQ(mode->raceResults[i].position, static_cast<int>(i) + 1);
  }
  EXPECT_EQ(mode->raceResults.front().positionTrophyCount, 50);
  EXPECT_EQ(mode->raceResults.back().positionTrophyCount, 8);

  WaitFor(Label("Continue"), 5);
  ReleaseScreen();
  test::Snapshot("race_results");
  Tap(Label("Continue"));
  RunUntil([] { return Flow().currentGameMode == GameController::Mode::Tycoon && !Flow().IsLoadingLevel(); }, 5);
  EXPECT_FALSE(GameController::IsSceneLoaded("Racing_SunnyHills"));
}

}  // namespace
}  // namespace game
