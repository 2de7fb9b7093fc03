/*
 * Plays the game through scripts of taps, from the start into the city and on to the online menu,
 * and uses the testers' panel there. Press finds a button by its name and taps it; the test then
 * looks for the effect in a label, the profile, the game's settings or the log. A second fixture
 * takes the same way without the debug setting and must not find the panel's button.
 */
#include "accounts/profile/player_profile.h"
#include "engine/scene/world.h"
#include "framework/flow/game_controller.h"
#include "online/game_info.h"
#include "online/items/item_asset.h"
#include "online/items/vehicle_definition.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "support/game_test.h"

namespace game {
namespace {

using test::Label;

/// The testers' panel of the online menu, in a debug build, reached and used by taps alone.
class DebugPanelTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Set before the walk to the online menu, which has no TopBar/Debug button to tap without it.
    platform::Settings::Get().SetDebug(true);
    Play("include parts/into_city.play\nwait 1\ntap \"Online\"\nuntil \"RACE!\" 20\nwait 2");
    Play("tap TopBar/Debug\nuntil \"Max Players: *\" 2\nwait 0.5");
  }
  void TearDown() override {
    // Switched off again, so that the tests of a player's build do not find it still on.
    platform::Settings::Get().SetDebug(false);
    GameTest::TearDown();
  }

  /// Taps a button of the panel's list, scrolling down to it first when it lies below the fold,
  /// or back up when the list has passed it.
  void Press(const std::string& button) {
    // Tap throws while the button is out of reach. Six drags go down the list and the next six
    // back up; if the try after the twelfth drag fails too, the error goes on to the test.
    for (int drag = 0;; ++drag) {
      try {
        Tap(button);
        break;
      } catch (const std::exception&) {
        if (drag == 12) throw;
        Play(drag < 6 ? "drag 360 1000 360 600\nwait 1" : "drag 360 600 360 1000\nwait 1");
      }
    }
    RunFor(0.3);
  }
};

TEST_F(DebugPanelTest, ItsButtonsGrantChangeTheMatchSizeAndTalkToTheServers) {
  const PlayerProfile& profile = PlayerProfile::local();
  const GameInfo& info = GameInfo::Instance();
  // Made before the first press, so that it holds each line the buttons cause. Contains looks
  // through the whole recording, not just the newest lines.
  const log::Recorder logged;

  // The numbers that end the names run from 0 to 17 over the buttons used in these tests. They
  // tell buttons apart, even two with the same words such as ModifyMaxPlayers7 and
  // ModifyMaxPlayers8.
  Press("UnlockAvatars0");
  Expect(Label(fmt::format("{} avatars unlocked", info.avatarAssets.size())));
  Press("UnlockVehicles2");
  Expect(Label(fmt::format("{} vehicles unlocked", info.vehicles.size())));
  // Exactly one of each: a vehicle that the profile already had must not be added a second time.
  for (const Ref<VehicleDefinition>& vehicle : info.vehicles)
    EXPECT_EQ(vehicle->Count(profile.Inventory), 1);
  Press("UnlockPaints1");
  Expect(Label("* paints unlocked"));
  // Read just before the press, so that only this button's coins are measured.
  const int coins = info.coinAsset->Count(profile.Inventory);
  Press("AddCoins3");
  EXPECT_EQ(info.coinAsset->Count(profile.Inventory), coins + 1000);
  Press("AddChallenge5");
  Expect(Label("Challenges full"));
  Press("CompleteChallenge6");
  Expect(Label("Challenge completed"));

  Press("ModifyMaxPlayers7");
  Expect(Label(fmt::format("Max Players: {}", info.maxPlayers)));
  EXPECT_EQ(info.maxPlayers, 7);
  Press("ModifyMaxPlayers8");
  EXPECT_EQ(info.maxPlayers, 8);

  Press("SendRandomPlayerScore12");
  // The answers of the servers come some frames later, hence the wait of up to ten seconds here
  // and for the next three buttons.
  RunUntil([&] { return logged.Contains("leaderboard score sent"); }, 10);
  Press("GenerateEventLeaderboardResults11");
  RunUntil([&] { return logged.Contains("Leaderboard score generated for: Player 19"); }, 10);
  Press("FetchPlayerPosition14");
  RunUntil([&] { return logged.Contains("Player leaderboard position: "); }, 10);
  // Comes after the press that generates results, as the wait is for the row of place 20.
  Press("FetchEventLeaderboardTop13");
  RunUntil([&] { return logged.Contains("20. "); }, 10);
  Press("DisconnectServerLink9");
  // Checked without a further wait: the line has to be there by the end of the short run inside
  // Press.
  EXPECT_TRUE(logged.Contains("Reconnect server link"));
  Press("DisconnectRelay10");
  EXPECT_TRUE(logged.Contains("Reconnect relay"));
  Press("SaveProfile15");

  // Last, back at the list's top, the experience shown on the menu's reward view over the panel.
  Play("drag 360 500 360 1100\nwait 1\ndrag 360 500 360 1100\nwait 1");
  Press("AddXP4");
  WaitFor(Label("+500*"));
}

TEST_F(DebugPanelTest, TheSceneButtonNamesTheMenuAndLoadsTheSceneAfterIt) {
  Play("drag 360 1000 360 300\nwait 1\ndrag 360 1000 360 300\nwait 1");
  Expect(Label("OnlineMenu"));
  Press("NextLevel17");
  RunUntil(
      [] {
        // The name alone is not enough, as the level may still be loading when it is set.
        return GameController::instance->currentLevel == "QTV_Tycoon1v2" &&
               !GameController::instance->IsLoadingLevel();
      },
      30);
  Play("until \"Online\" 30");
}

TEST_F(DebugPanelTest, ResetWipesThePreferencesAndQuits) {
  Press("ResetProfile16");
  // The quit is only asked for, so the world is still there to be checked.
  EXPECT_TRUE(engine::World::Current().QuitStatus());
  // The player's id is the key under which the preferences would hold the profile.
  EXPECT_FALSE(platform::Preferences::Get().Has(PlayerProfile::local().PlayerId));
}

using PlayersBuildTest = test::GameTest;

TEST_F(PlayersBuildTest, ShowsNoWayToTheTestersPanel) {
  // Waits for the menu's RACE! button first; before the menu is up, the panel's button would be
  // absent for the wrong reason.
  Play("include parts/into_city.play\nwait 1\ntap \"Online\"\nuntil \"RACE!\" 20\nwait 1");
  ExpectAbsent("TopBar/Debug");
}

}  // namespace
}  // namespace game
