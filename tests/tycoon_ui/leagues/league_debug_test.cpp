/*
 * Drives the league shortcuts of the debug screen by tapping them in a running city, then checks
 * what they did to the league, the save and the loaded scene. The fixture switches the shortcuts
 * on through settings.json, and each test opens the debug screen before anything else. A tap that
 * changes city is followed by a wait for loading, because the checks after it read the scene that
 * has arrived.
 */
#include <gmock/gmock.h>

#include "framework/save/game_state_controller.h"
#include "support/city_test.h"
#include "tycoon_ui/cars/player_inventory_controller.h"
#include "tycoon_ui/leagues/city_data.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/missions/mission.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/missions/mission_data.h"

namespace game {
namespace {

/// A development build, whose settings screen has the league's shortcuts.
class LeagueDebugTest : public test::CityTest {
 protected:
  // GoogleTest constructs the fixture before it calls SetUp, so the setting is already on disk by
  // then.
  LeagueDebugTest() { WriteFile("settings.json", R"({"debug": true})"); }

  static LeagueController& Leagues() { return *LeagueController::Instance; }
  void OpenDebugScreen() {
    Play(
        "tap Settings\nuntil \"Debug tools\"\nwait 0.5\ntap \"Debug tools\"\nuntil \"League "
        "down\"\nwait 0.5");
  }
};

TEST_F(LeagueDebugTest, TheDebugScreenAddsPointsBeatsTheBossesAndMovesBetweenLeagues) {
  OpenDebugScreen();
  Play("tap \"+ Racing points\"\nwait 0.2");
  EXPECT_EQ(Leagues().totalRPCollected, 1000);
  // The points must reach the save as well as memory; they are kept there as text under the first
  // city's scene.
  EXPECT_EQ(SaveStore().GetData("TotalRP", "QTV_Tycoon1v2", "-"), "1000");
  Play("tap \"Beat the bosses\"\nwait 0.2");
  EXPECT_TRUE(Leagues().IsFinalMilestone());

  // At the first league there is nothing below.
  Play("tap \"League down\"\nwait 1");
  EXPECT_EQ(Leagues().GetCurrentLeagueLevel(), 0);

  Play("tap \"League up\"");
  FinishLoading();
  EXPECT_EQ(Leagues().GetCurrentLeagueLevel(), 1);
  EXPECT_EQ(Flow().currentLevel, "QTV_Tycoon2v2");
  ClearTheScreen();

  OpenDebugScreen();
  Play("tap \"League down\"");
  FinishLoading();
  EXPECT_EQ(Leagues().GetCurrentLeagueLevel(), 0);
  EXPECT_EQ(Flow().currentLevel, "QTV_Tycoon1v2");
  // Going back down starts the first league over: the milestones won by beating the bosses return
  // to 0, and no cash is left.
  EXPECT_EQ(SaveStore().GetData("LeagueMilestone", "QTV_Tycoon1v2", "-"), "0");
  EXPECT_EQ(ThePlayer().GetCurrency(CurrencyType::Cash), 0);
}

TEST_F(LeagueDebugTest, TheEventCityIsPlayedAsItsOwnLeague) {
  OpenDebugScreen();
  Play("tap \"Event city\"");
  FinishLoading();
  ClearTheScreen();
  RunFor(1);
  EXPECT_EQ(Flow().currentLevel, "QTV_TycoonHoliday2020");
  EXPECT_EQ(Leagues().GetCurrentCity()->sceneName, "QTV_TycoonHoliday2020");
  // The event city is the current one without being the active league, so the player's own level
  // stays at 0.
  EXPECT_FALSE(Leagues().GetCurrentLeagueLevelActive());
  EXPECT_EQ(Leagues().GetCurrentLeagueLevel(), 0);
  Play("expect \"Open the Oil Shop\"");
}

// The seasonal boss mission pays a car: its line comes first, the mission's own after it.
TEST_F(LeagueDebugTest, TheSeasonalBossMissionHandsOverItsCarBeforeTheMissionsLine) {
  OpenDebugScreen();
  Play("tap \"Event city\"");
  FinishLoading();
  ClearTheScreen();
  MissionController& missions = *MissionController::instance;
  // The loop below dereferences the current mission without a check, so the first one has to exist
  // before it starts.
  RunUntil([&] { return missions.GetCurrentMission() != nullptr; });
  while (missions.GetCurrentMission()->data->id != "boss") {
    // The next mission is looked at only once completingMission has fallen, and the dialogues are
    // dismissed so that none is left over the line expected later.
    missions.CompleteCurrentMission();
    RunUntil([&] { return !missions.completingMission; }, 30);
    Ui().DismissAll();
  }
  ASSERT_FALSE(PlayerInventoryController::instance->CarUnlocked("pumpkart"));
  Play("expect \"Beat Tinsel Tom twice\"");
  missions.CompleteCurrentMission();
  Play(
      "until \"You unlocked Pumpkart and its driver Patch\" 5\nwait 0.5\ntap \"GO\"\n"
      "until \"Mission complete!*\" 5");
  EXPECT_TRUE(PlayerInventoryController::instance->CarUnlocked("pumpkart"));
}

}  // namespace
}  // namespace game
