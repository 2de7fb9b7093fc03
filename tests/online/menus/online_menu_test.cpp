/*
 * Drives the whole online menu as a player would: scripted taps, drags and keys go in, and the
 * tests read back labels, rectangles, the profile and the log. Each test starts from the race
 * page, reached through the city, with local servers that some tests stop and start to make an
 * outage. Layout tests repeat their checks over several screen shapes, while others restart the
 * game to see what was stored. Most steps are followed by a wait, because pages, popups and server
 * answers need game time to arrive.
 */
#include "accounts/events/race_event_definition.h"
#include "accounts/profile/player_profile.h"
#include "app/local_servers.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/synth/waveform.h"
#include "engine/content/load.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/interface.h"
#include "engine/ui/ui_rect.h"
#include "framework/assets/scriptable_event.h"
#include "framework/flow/game_controller.h"
#include "modes/loading/race_info.h"
#include "modes/racing/racing_game_mode.h"
#include "net/session/network.h"
#include "online/battle_pass/battle_pass.h"
#include "online/battle_pass/battle_pass_view.h"
#include "online/debug/debug_settings.h"
#include "online/game_info.h"
#include "online/garage/paint_list.h"
#include "online/items/item_asset.h"
#include "online/menus/menu_companions.h"
#include "online/menus/menu_manager.h"
#include "online/menus/racing_menu.h"
#include "online/quests/quest.h"
#include "online/quests/quest_token.h"
#include "online/rewards/reward_view.h"
#include "online/widgets/connecting_popup.h"
#include "online/widgets/popup.h"
#include "online/widgets/tab_view.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "support/game_test.h"
#include "support/interface_check.h"
#include "tycoon_ui/hud/notification_ui.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

using test::Label;

// Brings every test to the open online menu before its body runs. The helpers are static and look
// things up at each call, so they still hold after a trip to the city builds the menu again.
class OnlineMenuTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The tap must wait for nothing but the city, but the menu is ready only once "RACE!" shows.
    // The last wait lets it settle, so the first tap of a test meets a menu at rest.
    Play("include parts/into_city.play\nwait 1\ntap \"Online\"\nuntil \"RACE!\" 20\nwait 2");
  }

  /// How many rows of `list` lie whole inside `shown`, failing for any that its edge cuts.
  static int WholeRows(const SceneObject& list, const engine::Rect& shown,
                       const std::string& where) {
    int whole = 0;
    for (const Ref<SceneObject>& row : list.Children()) {
      const engine::Rect place = row->GetComponent<UiRect>()->ScreenRect();
      // Half a unit of slack absorbs rounding. With a list from 100 to 500, a row from 99.6 to 180
      // is inside, one from 60 to 100.4 is outside, and one from 80 to 160 is neither and fails.
      const bool inside = place.min.y >= shown.min.y - 0.5f && place.max.y <= shown.max.y + 0.5f;
      const bool outside = place.max.y <= shown.min.y + 0.5f || place.min.y >= shown.max.y - 0.5f;
      EXPECT_TRUE(inside || outside) << where << ": a row cut by the list's edge";
      // Rows scrolled fully out of sight are fine and simply add nothing to the count.
      whole += inside ? 1 : 0;
    }
    return whole;
  }

  static MenuManager& Menu() { return *MenuManager::Instance; }
  // Finds active popups only, so one that has closed and gone inactive no longer counts.
  static int OfflinePopups() {
    return static_cast<int>(engine::FindComponents<ConnectingPopup>().size());
  }
};

TEST_F(OnlineMenuTest, TheOfflinePopupShowsOnceWhileTheServerIsDownAndTheWayHomeStillWorks) {
  EXPECT_EQ(OfflinePopups(), 0);
  EXPECT_TRUE(PlayerProfile::local().nameUpdatedToServer) << "the name went to the server";

  app::LocalServers::Get().Stop();
  Play("until \"Offline\" 10\nwait 3");
  EXPECT_EQ(OfflinePopups(), 1);
  // Reports the same lost connection a second time by hand. The popup already open has to serve
  // for it.
  Menu().ConnectionStatusChanged(net::NetworkConnectionStatus::NotConnected);
  EXPECT_EQ(OfflinePopups(), 1) << "one popup for one outage";

  app::LocalServers::Get().Start();
  Play("until \"RACE!\" 30\nwait 2");
  RunUntil([] { return OfflinePopups() == 0; }, 30);
  EXPECT_EQ(OfflinePopups(), 0) << "the menu recovers when the server returns";

  // A second outage, to show that the popup comes back after a recovery and does not keep the
  // player from leaving for the city.
  app::LocalServers::Get().Stop();
  Play("until \"Offline\" 10\nwait 1");
  Play("tap \"City\"\nuntil \"Online\" 30");
  EXPECT_EQ(GameController::instance->currentGameMode, GameController::Mode::Tycoon);
}

TEST_F(OnlineMenuTest, TheRaceListShowsWholeRowsUnderTheCarsNameOnEveryScreen) {
  const Ref<SceneObject> page = engine::FindObject("RacePage");
  const Ref<UiRect> window = page->Find("Races/Viewport")->GetComponent<UiRect>();
  const Ref<UiRect> list = page->Find("Races")->GetComponent<UiRect>();
  SceneObject& name = *page->Find("Showroom/Name");
  test::OnEveryScreen([&](const std::string& where) {
    // Gives the layout time to follow the new screen shape before it is measured.
    RunFor(0.5);
    EXPECT_GE(WholeRows(*page->Find("Races/Viewport/Items"), window->ScreenRect(), where), 2)
        << where;
    // Screen rectangles count y upwards, so the list's top edge is its max.y and has to stay at or
    // below the lowest ink of the name.
    EXPECT_LE(list->ScreenRect().max.y, test::TextInk(name).min.y) << where;
  });
}

TEST_F(OnlineMenuTest, TheGarageShowsItsPodiumClearOfTheButtonsAndWholeRowsOnEveryScreen) {
  Play("tap Tabs/Garage\nwait 1.5");
  const Ref<SceneObject> garage = engine::FindObject("GarageScreen/Garage");
  const Ref<UiRect> upgrade = garage->Find("Object/Upgrade")->GetComponent<UiRect>();
  const Ref<UiRect> window = garage->Find("List/Viewport")->GetComponent<UiRect>();
  // The front of the garage's podium, whose top the car stands on.
  const Vec3 podiumFront{0, 1.7f, 24 - 3.6f};
  // The gap, in screen units, that must stay between the top of the upgrade button and the podium.
  constexpr float kClearance = 40;
  test::OnEveryScreen(
      [&](const std::string& where) {
        RunFor(0.5);
        // Projected anew for each shape, because the same point of the world lands at another
        // height when the screen's proportions change.
        const float podium = Camera::Main()->WorldToScreenPoint(podiumFront).y;
        EXPECT_LE(upgrade->ScreenRect().max.y, podium - kClearance) << where;
        EXPECT_GE(
            WholeRows(*garage->Find("List/Viewport/Items/Cells"), window->ScreenRect(), where), 3)
            << where;
      },
      {{720, 960}, {720, 1280}, {720, 1560}});
}

TEST_F(OnlineMenuTest, AToastLeavesTheTopBarAndThePagesRibbonInSight) {
  Play("tap Tabs/Shop\nwait 1.5");
  UIController::instance->QuickNotify("Idle cash received", "12");
  // The toast is measured after a second, once it has had time to come into place.
  RunFor(1);
  const auto rectOf = [](std::string_view path) {
    return engine::FindObject(path)->GetComponent<engine::UiRect>()->ScreenRect();
  };
  const Ref<NotificationUI> toast = engine::FindComponent<NotificationUI>();
  // Stops the test here, since the next line reads through the toast.
  ASSERT_TRUE(toast);
  const engine::Rect shown = toast->Object().GetComponent<engine::UiRect>()->ScreenRect();
  EXPECT_FALSE(shown.Overlaps(rectOf("ShopPage/Frame/Ribbon")));
  EXPECT_FALSE(shown.Overlaps(rectOf("MainMenu/TopBar")));
}

TEST_F(OnlineMenuTest, EveryPageAndPopupFitsEveryScreen) {
  // Each page is looked at while it is the one shown, since the others wait clipped beside it.
  const Ref<TabView> tabs = engine::FindComponent<TabView>();
  for (int page = 0; page < static_cast<int>(tabs->tabs.size()); ++page) {
    tabs->Select(page);
    // The page has to finish sliding in before it is checked, or its parts would be measured on
    // the way.
    RunFor(1);
    for (SceneObject* part :
         {tabs->tabs[page].page.Get(), engine::FindObject("MainMenu/TopBar").Get(),
          engine::FindObject("MainMenu/Tabs").Get()}) {
      EXPECT_THAT(test::InterfaceProblemsOnAnyScreen(*part), testing::IsEmpty())
          << tabs->tabs[page].tabId;
    }
  }
  tabs->Select(0);
  platform::Settings::Get().SetDebug(true);
  for (const std::string popup :
       {"Options", "Leaderboard", "Debug", "CustomizationView", "BattlePassView", "RewardPopup"}) {
    // A popup that is not open is inactive, and the search has to be told to include those.
    const Ref<Popup> shown =
        engine::FindObject("OnlineMenu/Menu/Overlay/" + popup, engine::Inactive::Include)
            ->GetComponent<Popup>();
    shown->Open();
    RunFor(1);
    EXPECT_THAT(test::InterfaceProblemsOnAnyScreen(shown->Object()), testing::IsEmpty()) << popup;
    // Closed again before the next one opens, so each popup is checked alone.
    shown->Close();
    RunFor(1);
  }
  const Ref<RewardView> rewards = engine::FindComponent<RewardView>(engine::Inactive::Include);
  // No call opens this view: adding the experience brings it up by itself, with rewards in it to
  // lay out.
  rewards->AddXP(PlayerProfile::local(), 300);
  RunFor(1);
  EXPECT_THAT(test::InterfaceProblemsOnAnyScreen(rewards->Object()), testing::IsEmpty());
  rewards->Close();
  RunFor(1);
  const Ref<PaintList> paints = engine::FindComponent<PaintList>();
  paints->Open();
  RunFor(1);
  EXPECT_THAT(test::InterfaceProblemsOnAnyScreen(*engine::FindObject("Overlay/PaintPanel")),
              testing::IsEmpty());
}

// A testers' build has one more button in the top bar, so the player's name has less room there,
// and its key of experience fills the pass: the level stays clear of the name, and the level's
// popup shows each reward that its Collect pays.
TEST_F(OnlineMenuTest, InATestersBuildTheTopBarFitsAndALevelUpShowsAllThatItPays) {
  // Set before the trip to the city and back, because the menu that opens on the return is the one
  // expected to have the extra button.
  platform::Settings::Get().SetDebug(true);
  Play("tap \"City\"\nuntil \"Online\" 30\nwait 4\ntap \"Online\"\nuntil \"RACE!\" 20\nwait 2");
  Expect("TopBar/Debug");
  Play("key E\nuntil \"Level up!\" 10\nwait 1");
  Expect(Label("Red paint"));
  Expect(Label("100 Coins"));
  // The popup only lists the rewards. The coins and the paint are looked for in the inventory
  // after Collect and its wait.
  Play("tap \"Collect\"\nwait 3");
  EXPECT_EQ(PlayerProfile::local().Inventory.Count("coins"), 100);
  EXPECT_TRUE(PlayerProfile::local().Inventory.HasItem("stinger_red"));
  Expect(Label("Level 1"));
  // The name shrinks to the width that it has; the level is drawn where the name is not.
  const auto rectOf = [](std::string_view path) {
    return engine::FindObject(path)->GetComponent<engine::UiRect>()->ScreenRect();
  };
  const engine::Rect level = rectOf("TopBar/Player/Level");
  EXPECT_FALSE(level.Overlaps(rectOf("TopBar/Player/Head")));
  EXPECT_FALSE(level.Overlaps(rectOf("TopBar/Player/Pass")));
}

TEST_F(OnlineMenuTest, TheOptionsTakeEffectAtOnceAndAreKept) {
  Play("tap TopBar/Options\nwait 1\ntap Fps/Line/Value\nwait 0.5");
  Expect(Label("30 FPS"));
  // Every second frame is drawn, which is how 60 steps a second come out as 30 frames.
  EXPECT_EQ(engine::Graphics::Get().drawEvery, 2);
  // Remembered so that the second tap can be held to the exact level from before, not merely to
  // some level that can be heard.
  const float music = engine::LoadAsset<AudioMixer>("mixers/game")->Decibels("musicVolume");
  Play("tap Music/Line/Switch\nwait 0.5");
  EXPECT_EQ(engine::LoadAsset<AudioMixer>("mixers/game")->Decibels("musicVolume"),
            engine::kSilentDecibels);
  Play("tap Music/Line/Switch\nwait 0.5");
  EXPECT_EQ(engine::LoadAsset<AudioMixer>("mixers/game")->Decibels("musicVolume"), music);
  // A third tap leaves the music muted, so the restart has a changed setting to bring back.
  Play("tap Music/Line/Switch\nwait 0.5");
  // No save is asked for here: the options have to be in the store through the taps alone.
  Restart();
  EXPECT_TRUE(PlayerProfile::local().lowFps);
  EXPECT_TRUE(PlayerProfile::local().musicMuted);
}

TEST_F(OnlineMenuTest, AGiftWhosePopupIsOpenAtQuitIsKeptOnceAfterTheRestart) {
  // The gift is checked as a difference, so the test does not depend on the coins the profile
  // starts with.
  const int before = PlayerProfile::local().Inventory.Count("coins");
  Play("tap Tabs/Shop\nwait 1.5\ntap \"FREE\"\nuntil \"Daily gift\" 5\nwait 0.5");
  EXPECT_EQ(PlayerProfile::local().Inventory.Count("coins"), before) << "paid as it closes";
  // The popup is still open and unpaid at this point, so the restart itself has to settle the
  // gift, and exactly once.
  Restart();
  EXPECT_EQ(PlayerProfile::local().Inventory.Count("coins"), before + 100);
  // The time lies ahead of now, so it was kept together with the coins and not lost in the
  // restart.
  EXPECT_GT(PlayerProfile::local().freeRewardTime, net::Network::Time());
}

TEST_F(OnlineMenuTest, AGiftSettledByAPauseIsNotPaidAgainByItsClose) {
  const int before = PlayerProfile::local().Inventory.Count("coins");
  Play("tap Tabs/Shop\nwait 1.5\ntap \"FREE\"\nuntil \"Daily gift\" 5\nwait 0.5");
  // Going away pays the gift while its popup stays open. The Collect that follows must then only
  // close it, and the total stays at 100 more than before.
  GoAway(5);
  EXPECT_EQ(PlayerProfile::local().Inventory.Count("coins"), before + 100);
  Play("tap \"Collect\"\nwait 2");
  EXPECT_EQ(PlayerProfile::local().Inventory.Count("coins"), before + 100);
}

TEST_F(OnlineMenuTest, DoubleExperienceShowsItsTimeLeftWhileItLasts) {
  ExpectAbsent(Label("2× XP"));
  PlayerProfile::local().doubleXpTime = net::Network::Time() + 300;
  RunFrames(2);
  Expect(Label("6 min"));  // Whole minutes, one added.
  // One second more than the 300 granted, so the bonus has run out by the return. It shows that
  // the time goes on while the game is away.
  GoAway(301);
  RunFrames(2);
  ExpectAbsent(Label("2× XP"));
}

TEST_F(OnlineMenuTest, TheBackButtonClosesThePopupInFrontAndThenGoesHome) {
  Play("tap TopBar/Options\nwait 1\nkey Escape\nwait 1");
  ExpectAbsent(Label("Frame rate"));
  // The first Escape is used up by the popup. Were it passed on as well, the mode would already
  // have changed to the city's.
  EXPECT_EQ(GameController::instance->currentGameMode, GameController::Mode::Racing);
  Play("key Escape\nuntil \"Online\" 30");
  EXPECT_EQ(GameController::instance->currentGameMode, GameController::Mode::Tycoon);
  ExpectAbsent(Label("Quit game?"));
}

TEST_F(OnlineMenuTest, TheBackButtonClosesTheWholePassThatHidesThePages) {
  // The whole pass covers the pages and is not one of them, so Escape has to close it before
  // anything asks about leaving the game.
  Play("tap Tabs/Pass\nwait 1.5\ntap \"See every level\"\nwait 1.5\nkey Escape\nwait 1");
  ExpectAbsent(Label("Quit game?"));
  // Once closed, the view is inactive, and a plain search would not find it.
  EXPECT_FALSE(engine::FindComponent<BattlePassView>(engine::Inactive::Include)->IsOpen());
  Expect(Label("See every level"));
}

TEST_F(OnlineMenuTest, TheDebugPanelGrantsAndTellsWhatItDid) {
  // The panel stays closed throughout. Its methods are called directly, and the messages they show
  // are read from the screen.
  DebugSettings& debug = *engine::FindComponent<DebugSettings>(engine::Inactive::Include);
  PlayerProfile& profile = PlayerProfile::local();
  const GameInfo& info = GameInfo::Instance();
  debug.UnlockAvatars();
  Expect(Label(fmt::format("{} avatars unlocked", info.avatarAssets.size())));
  for (const Ref<ItemAsset>& avatar : info.avatarAssets)
    EXPECT_EQ(avatar->Count(profile.Inventory), 1);
  // Unlocking again must pass over the avatars already held, so the count stays at 1.
  debug.UnlockAvatars();
  EXPECT_EQ(info.avatarAssets.back()->Count(profile.Inventory), 1) << "none twice";

  debug.AddCoins(250);
  EXPECT_EQ(info.coinAsset->Count(profile.Inventory), 250);
  // The challenges' page drew the day's three as the menu started.
  const std::vector<Ref<QuestToken>> held = profile.Inventory.GetItems<QuestToken>();
  ASSERT_EQ(held.size(), 3U);
  for (const Ref<QuestToken>& token : held) {
    // Each call completes one challenge, the first that is not ready yet, so the calls go through
    // the tokens in the order in which they were listed.
    debug.CompleteChallenge();
    Expect(Label("Challenge completed"));
    EXPECT_TRUE(token->IsReady());
  }
  // With all three ready there is nothing left to complete, which has its own message, different
  // from the one for holding none.
  debug.CompleteChallenge();
  Expect(Label("Challenges already completed"));
  for (const Ref<QuestToken>& token : held)
    token->QuestAsset()->SubtractFromInventory(profile.Inventory, 1);
  debug.CompleteChallenge();
  Expect(Label("No challenges"));

  // Copied before the change, since info refers to the very object that is about to be modified.
  const int players = info.maxPlayers;
  debug.ModifyMaxPlayers(-100);
  EXPECT_EQ(GameInfo::Instance().maxPlayers, 1);
  // The count was held at 1, not at a negative number, so adding players - 1 restores it: with 8,
  // 1 + 7 = 8. The value is shared, and a wrong one would reach later races.
  debug.ModifyMaxPlayers(players - 1);
  EXPECT_EQ(GameInfo::Instance().maxPlayers, players);
}

TEST_F(OnlineMenuTest, TheDebugPanelsBoardLinesTellTheScoresButNotThePlayersWholeId) {
  DebugSettings& debug = *engine::FindComponent<DebugSettings>(engine::Inactive::Include);
  // Has to exist before the first request, as it is searched for lines written from here on.
  const log::Recorder logged;
  debug.SendRandomPlayerScore();
  // The score must have arrived before the position is asked for, or the board might not know the
  // player yet.
  RunUntil([&] { return logged.Contains("leaderboard score sent"); }, 10);
  debug.FetchPlayerPosition();
  // Places count from 0, so this is the top of the board. The row below starts with "0." for the
  // same reason.
  RunUntil([&] { return logged.Contains("Player leaderboard position: 0"); }, 10);
  debug.FetchEventLeaderboardTop();
  const std::string row = fmt::format("0. {}: ", PlayerProfile::local().Name);
  RunUntil([&] { return logged.Contains(row); }, 10);
  EXPECT_TRUE(logged.Contains(row)) << "the rows read as place, name and score";
  EXPECT_FALSE(logged.Contains(PlayerProfile::local().PlayerId));
}

TEST_F(OnlineMenuTest, TheTestersKeyDoesNothingInAPlayersHandsButAReloadsTheOnlineStatus) {
  log::Recorder logged;
  // The testers' setting is off here, so the key that grants experience in a testers' build must
  // leave it at 0.
  PressKey(engine::Key::E);
  RunFor(1);
  EXPECT_EQ(BattlePass::Current()->GetPlayerExperience(PlayerProfile::local()), 0);
  EXPECT_FALSE(logged.Contains("Loading Online Status"));

  PressKey(engine::Key::A);
  RunFor(1);
  EXPECT_TRUE(logged.Contains("Loading Online Status"));

  // An A typed into a name is a letter of the name and nothing else.
  logged.Take();
  Play(
      "tap Tabs/Garage\nwait 1.5\ntap Garage/Object/Profile\nwait 1\n"
      "tap CustomizationView/Content/Frame/Name\nwait 0.5");
  // The key and the letter are sent separately, as a keyboard gives both: the key must not reach
  // the menu's shortcut, and the letter must reach the field.
  PressKey(engine::Key::A);
  Type("a");
  RunFor(1);
  EXPECT_TRUE(engine::FindObject("CustomizationView/Content/Frame/Name")
                  ->GetComponent<engine::InputField>()
                  ->GetText()
                  .ends_with('a'));
  EXPECT_FALSE(logged.Contains("Loading Online Status"));
}

TEST_F(OnlineMenuTest, ASwipeAnywhereOnThePagesButTheCarTurnsToTheNext) {
  const Ref<TabView> tabs = engine::FindComponent<TabView>();
  // Drags count y from the top, unlike the screen rectangles. The heights 200, 480 and 700
  // therefore run from the header over the car down to the list, and all three drags go 450 to the
  // left.
  Play("drag 600 480 150 480\nwait 1");
  EXPECT_EQ(tabs->selected(), 0) << "over the car, which it turns";
  Play("drag 600 200 150 200\nwait 1");
  EXPECT_EQ(tabs->selected(), 1) << "over the event's header";
  Play("drag 600 700 150 700\nwait 1");
  EXPECT_EQ(tabs->selected(), 2) << "over the list of races";
  Play("tap \"Race\"\nwait 1");
  EXPECT_EQ(tabs->selected(), 0);
}

TEST_F(OnlineMenuTest, TheRacePageShowsTheVehicleToRaceWithAndDimsPlayForALockedOne) {
  // Kept for the whole test, so the same button is seen bright, dimmed and bright again.
  const Ref<engine::Graphic> play = Menu().playButton->GetComponent<engine::Graphic>();
  Expect(Label("Stinger"));
  EXPECT_EQ(play->color.a, 1);

  Play("tap Showroom/Right\nwait 0.5");  // To a vehicle that is not owned.
  EXPECT_EQ(engine::FindObject("Showroom/Name")->GetComponent<Text>()->GetText(), "Racer \uE003")
      << "by its name, with the lock";
  EXPECT_LT(play->color.a, 1);
  // Stepping to a locked vehicle changes what is shown, not what is selected in the profile.
  EXPECT_EQ(PlayerProfile::local().SelectedVehicleId, "stinger") << "only looked at";
  // With the locked vehicle on show, asking for its paints is answered by a message.
  engine::FindComponent<PaintList>()->Open();
  RunFor(0.5);
  Expect(Label("Vehicle locked!"));

  Play("tap Showroom/Left\nwait 0.5");
  Expect(Label("Stinger"));
  EXPECT_EQ(play->color.a, 1);
  // The same area that turns the car on a drag takes a plain tap as a wish to see the garage.
  Play("tap RacePage/Showroom\nwait 1");
  EXPECT_EQ(engine::FindComponent<TabView>()->selected(), 1) << "a tap on it opens the garage";
}

TEST_F(OnlineMenuTest, AnEventRaceThatNobodyElseJoinsStartsAloneAndOnlyATapBringsTheBots) {
  // The event shows its first arena; its first race is three steps back.
  Play("tap Selected/Previous\nwait 1\ntap Selected/Previous\nwait 1\ntap Selected/Previous");
  Play("wait 1\nuntil \"Dusty Canyon\" 5\ntap \"RACE!\"\nuntil \"Race the bots\" 10");
  Ref<RacingGameMode> mode = RacingGameMode::Instance;
  // Counted while the offer of bots is still up, and again after the start, so bots added at
  // either moment would be noticed.
  EXPECT_EQ(mode->vehicles.size(), 1U) << "alone while the session waits for others";
  Play("until \"GO!\" 30");
  EXPECT_EQ(mode->vehicles.size(), 1U) << "the phone adds no bots to a session";
  EXPECT_EQ(mode->Match().BotPlayerCount(), 0);
  ExpectAbsent(Label("Race the bots"));

  Play("tap UI/InGame/Quit\nuntil \"Leave\" 5\nwait 0.5\ntap \"Leave\"");
  Play("until \"RACE!\" 20\nwait 2\ntap \"RACE!\"\nuntil \"Race the bots\" 10");
  Play("wait 1\ntap \"Race the bots\"\nuntil \"GO!\" 10");
  // Fetched again, because the second race runs in a game mode of its own and the earlier
  // reference belongs to the race that was left.
  mode = RacingGameMode::Instance;
  // One tap fills all the free places, so the player and the bots together make up the full
  // number.
  EXPECT_EQ(static_cast<int>(mode->vehicles.size()), GameInfo::Instance().maxPlayers);
}

TEST_F(OnlineMenuTest, OnlyARaceThatStartsCountsForTheChallenges) {
  int started = 0;
  // Listens to the event that the challenges count, so a start raised too early shows up as a
  // wrong number.
  const Subscription counting =
      engine::LoadAsset<ScriptableEvent>("online/quest_events/race_started")
          ->Event.Subscribe([&](int) { ++started; });
  app::LocalServers::Get().Stop();
  Play("until \"Offline\" 10\nwait 1");
  Play("tap \"RACE!\"\nwait 0.5");
  Expect(Label("Not connected to server"));
  EXPECT_EQ(started, 0) << "a tap while offline starts no race";

  app::LocalServers::Get().Start();
  // The tap has to wait for the popup to go, or it could be refused once more for the lost
  // connection.
  RunUntil([] { return OfflinePopups() == 0; }, 30);
  Play("tap \"RACE!\"\nuntil \"Race the bots\" 10");
  // Exactly 1: the tap refused while offline was not stored up and counted later.
  EXPECT_EQ(started, 1);
}

TEST_F(OnlineMenuTest, TheArrowsStepFromTheRaceOnShowRoundTheList) {
  RacingMenu& menu = *engine::FindComponent<RacingMenu>();
  const RaceEventDefinition& definition = *RacingMenu::currentEvent().definition;
  const auto shown = [&] { return definition.IndexOfRace(menu.currentRace()); };
  const int count = static_cast<int>(definition.races.size());
  // With a single race every step would lead back to it, and the test would prove nothing.
  ASSERT_GT(count, 1);
  const int start = shown();
  menu.NextTrack();
  EXPECT_EQ(shown(), (start + 1) % count) << "the first step starts from the scheduled race";
  for (int back = 0; back <= count; ++back) {
    // Adding count * 2 keeps the number above zero, since % gives a negative rest for a negative
    // number. With 3 races and a start at 0, the loop expects 1, 0, 2, 1: a full lap, wrapping
    // past the first race.
    EXPECT_EQ(shown(), (start + 1 - back + count * 2) % count) << back << " steps back";
    menu.PreviousTrack();
  }
}

TEST_F(OnlineMenuTest, PlayStartsTheRaceOnTheCardAsTheScheduleTurnsOver) {
  const RaceEventDefinition& definition = *RacingMenu::currentEvent().definition;
  // A copy of the name, as CurrentRace gives another race once the period is over.
  const std::string onCard = definition.CurrentRace().trackName;
  // The first frame of the next race period: the card still shows the race that is ending.
  RunUntil([&] { return definition.CurrentRace().trackName != onCard; },
           definition.CurrentRaceEndTime() - net::Network::Time() + 2);
  // If the schedule had not moved on, the card and the schedule would agree and the last check
  // would hold for no reason.
  ASSERT_NE(definition.CurrentRace().trackName, onCard);
  // Tapped with no wait before it, so the card has no time to change to the new race first.
  Play("tap RacePage/Play");
  RunUntil([] { return RaceInfo::currentRace->has_value(); }, 10);
  ASSERT_TRUE(RaceInfo::currentRace->has_value());
  EXPECT_EQ((*RaceInfo::currentRace)->race.trackName, onCard);
}

TEST_F(OnlineMenuTest, InfoTextsRiseFadeAndGo) {
  Menu().ShowInfoText("Not connected to server");
  Menu().ShowInfoText("Second");
  EXPECT_EQ(Menu().InfoTextCount(), 2);
  // After 1 second the texts are still there, and after 2.2 both are gone, so neither has to wait
  // for the other.
  RunFor(1);
  Expect(Label("Second"));
  RunFor(1.2);
  EXPECT_EQ(Menu().InfoTextCount(), 0);
}

TEST_F(OnlineMenuTest, AMessageOfAnOpenPopupShowsInFrontOfIt) {
  platform::Settings::Get().SetDebug(true);
  const Ref<SceneObject> panel =
      engine::FindObject("OnlineMenu/Menu/Overlay/Debug", engine::Inactive::Include);
  panel->GetComponent<Popup>()->Open();
  RunFor(1);
  // The menu has already filled the challenge slots, so adding one more is refused, with a message
  // shown while the panel is open.
  panel->GetComponent<DebugSettings>()->AddChallenge();
  RunFor(0.2);

  const std::vector<Ref<engine::Text>> backToFront = engine::Interface::Get().VisibleTexts();
  const auto message = std::ranges::find(backToFront, "Challenges full", &engine::Text::PlainText);
  // Needed before std::next, which must not step past the end of the list.
  ASSERT_NE(message, backToFront.end());
  const auto isOnThePanel = [&](const Ref<engine::Text>& text) {
    return text->Object().IsBelow(*panel);
  };
  // The texts come from back to front, so those after the message are drawn over it. None of them
  // may belong to the panel.
  EXPECT_TRUE(std::none_of(std::next(message), backToFront.end(), isOnThePanel));
}

TEST_F(OnlineMenuTest, TheTenthTapOfTheHiddenButtonSwitchesTheNetworkStats) {
  const Ref<HiddenDebugButton> button = engine::FindComponent<HiddenDebugButton>();
  for (int i = 0; i < 9; ++i) button->OnClick();
  EXPECT_EQ(platform::Preferences::Get().GetInt("networkStats"), 0);
  button->OnClick();
  EXPECT_EQ(platform::Preferences::Get().GetInt("networkStats"), 1);
  Expect(Label("Network stats: ON"));
  // Ten more taps switch it off again, which shows that the count starts over after each switch.
  // Had it gone on from ten, the stats would flip at the wrong tap.
  for (int i = 0; i < 10; ++i) button->OnClick();
  EXPECT_EQ(platform::Preferences::Get().GetInt("networkStats"), 0);
}

TEST_F(OnlineMenuTest, ANameFullOfTagsShowsAsItWasTyped) {
  PlayerProfile::local().Name = "<b><color=#f00>Ace</b><size=900%>";
  // The menu is left and opened again, so that it draws the name just put into the profile.
  Play("tap \"City\"\nuntil \"Online\" 30\nwait 5\ntap \"Online\"\nuntil \"RACE!\" 20");
  Expect(Label("<b><color=#f00>Ace</b><size=900%>"));

  // Other drivers' names, over their cars and on the results.
  const std::pair<const char*, const char*> shown[] = {{"racing/floaters/name", "Name"},
                                                       {"results/results_row", "Line/Name"}};
  for (const auto& [where, label] : shown) {
    const Ref<Text> name =
        Instantiate(engine::LoadTemplate(where))->Find(label)->GetComponent<Text>();
    name->SetText("<b>Ace</b>");
    // If the tags were read as styling, the plain text would be "Ace" alone.
    EXPECT_EQ(name->PlainText(), "<b>Ace</b>") << where;
  }
}

TEST_F(OnlineMenuTest, LeavingTheMenuKeepsWhatWasGrantedInIt) {
  // Granted straight into the inventory, with no popup or purchase that might save on its own.
  GameInfo::Instance().coinAsset->AddToInventory(PlayerProfile::local().Inventory, 70);
  // Leaving for the city is the only step between the grant and the restart, so this is what has
  // to store the coins.
  Play("tap \"City\"\nuntil \"Online\" 30");
  Restart();
  EXPECT_EQ(GameInfo::Instance().coinAsset->Count(PlayerProfile::local().Inventory), 70);
}

}  // namespace
}  // namespace game
