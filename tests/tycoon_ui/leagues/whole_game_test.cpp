#include <gtest/gtest.h>

#include "support/game_test.h"
#include "support/test_player.h"
#include "tycoon_ui/cars/player_inventory_controller.h"
#include "tycoon_ui/leagues/league_controller.h"

namespace game {
namespace {

using WholeGameTest = test::GameTest;

/// The test player's short form: the first league, then the seasonal city, with nothing bought and
/// no video watched. `./dev bench whole_game` plays the whole ladder.
TEST_F(WholeGameTest, APlayerWinsTheFirstLeagueAndTheSeasonalCityWithNothingBought) {
  test::TestPlayer player(*this);
  player.StartNewGame();
  player.PlayLeagues(1, 45 * 60);

  WriteFile(
      "settings.json",
      R"({"remote": {"EventActive-Xmas2020v3": true, "EventEnd-Xmas2020v3": "2026-01-01T00:00:00"}})");
  player.PlayEvent(3 * 3600);

  ASSERT_EQ(player.Figures().size(), 2u);
  const test::CityFigures& first = player.Figures()[0];
  const test::CityFigures& event = player.Figures()[1];
  EXPECT_EQ(first.scene, "QTV_Tycoon1v2");
  EXPECT_LT(first.playSeconds, 45 * 60);
  EXPECT_EQ(event.scene, "QTV_TycoonHoliday2020");
  for (const test::CityFigures& city : player.Figures()) {
    EXPECT_EQ(city.managerLevelOnArrival, 1) << city.scene;
    EXPECT_EQ(city.managerCapacityOnArrival, first.managerCapacityOnArrival) << city.scene;
    EXPECT_LT(city.cashRequirement, 1e17) << city.scene;
  }
  // The seasonal league pays and leaves the player in his own league.
  EXPECT_EQ(LeagueController::Instance->GetCurrentLeagueLevel(), 1);
  EXPECT_TRUE(LeagueController::Instance->LeagueRewardClaimed());
  // Its two prizes: the Pumpkart for beating its boss, the Gifter for clearing its league.
  for (const char* prize : {"pumpkart", "gifter"}) {
    EXPECT_TRUE(PlayerInventoryController::instance->CarUnlocked(prize)) << prize;
  }
  for (const engine::Json& line : AnalyticsEvents()) {
    const std::string name = line["event"].AsString();
    EXPECT_NE(name, "AdRequested");
    EXPECT_NE(name, "AdWatched");
    EXPECT_NE(name, "soft_purchase");
  }
}

}  // namespace
}  // namespace game
