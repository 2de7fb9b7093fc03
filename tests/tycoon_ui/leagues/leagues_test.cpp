/*
 * Plays the league ladder in a running game: racing points open the boss races, boss wins and
 * income allow the league up, and the league up pays a reward and moves the player to the next
 * city. The tests bring about a state through the controller, the save or the remote settings,
 * then check the screens, the currencies and what a restart keeps. Requirements are changed in the
 * loaded league data, and UpdateProgress has to run before progress and screens follow them. A
 * move between cities needs a wait for loading before the new scene is read.
 */
#include <gmock/gmock.h>

#include "engine/core/wall_clock.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_rect.h"
#include "framework/save/game_state_controller.h"
#include "support/city_test.h"
#include "support/interface_check.h"
#include "tycoon_ui/events/event_controller.h"
#include "tycoon_ui/leagues/city_data.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/leagues/league_prestige.h"
#include "tycoon_ui/leagues/league_up_view.h"
#include "tycoon_ui/missions/mission.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/missions/mission_data.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/world_map/world_map_view.h"

namespace game {
namespace {

using engine::Key;
using testing::IsEmpty;

constexpr std::string_view kSecondCity = "QTV_Tycoon2v2";

class LeaguesTest : public test::CityTest {
 protected:
  static LeagueController& Leagues() { return *LeagueController::Instance; }
  // A read-only view for computing shares; tests that change a requirement go through
  // GetCurrentLeague().data instead.
  static const LeagueData& League() { return *Leagues().GetCurrentLeague().data; }
  static double Gems() { return ThePlayer().GetCurrency(CurrencyType::Gems); }
  static double PrestigePoints() { return ThePlayer().GetCurrency(CurrencyType::PrestigePoints); }

  /// The city's boss races won, and a need for income that its first shop meets.
  void MeetTheLeague() {
    OpenDepartment(DepartmentType::Refueling);
    RunFor(1);
    Leagues().DebugCompleteBossRaces();
    // The need is cut to 2 in the loaded data, low enough for the shop just opened. UpdateProgress
    // then works out the income anew, and the assertion makes sure that it really covers the need.
    Leagues().GetCurrentLeague().data->leagueCashRequirements = 2;
    Leagues().UpdateProgress();
    ASSERT_GE(Leagues().currentCashProgress, 2);
  }

  // Writes the event's switch and end as remote settings and restarts the game so that they take
  // effect. In the format string the doubled braces stand for literal ones; the switch goes in as
  // a bare true or false, the end as quoted text. The restart does not enter a city, so a test
  // that looks at the HUD calls EnterCity next.
  void SetEvent(bool on, const std::string& end) {
    WriteFile("settings.json",
              fmt::format(
                  R"({{"remote": {{"EventActive-Xmas2020v3": {}, "EventEnd-Xmas2020v3": "{}"}}}})",
                  on, end));
    RestartGame();
  }

  Ref<UIPopup> OpenLeague() {
    // The popup is returned only after it has settled, so that a tap which follows finds it in
    // place.
    const Ref<UIPopup> popup = Ui().Popup(PopupType::LeaguePrestige);
    LetPopupsSettle();
    return popup;
  }
};

TEST_F(LeaguesTest, ABossRaceOpensOnlyPastItsShareOfTheRacingPoints) {
  // The points are divided evenly among the milestones, and a race opens strictly above its share.
  // If 300 points were split over 3 milestones, the share would be 100: at 100 the bar is full yet
  // the race is closed, and at 101 it opens.
  const double share = League().leagueRacingPointRequirements / League().milestones;
  Leagues().SetTotalRP(share);
  EXPECT_FALSE(Leagues().IsBossRaceReached());
  EXPECT_FLOAT_EQ(Leagues().GetBossRaceProgress(), 1);
  Leagues().SetTotalRP(share + 1);
  EXPECT_TRUE(Leagues().IsBossRaceReached());

  Leagues().LevelUpMilestone();
  EXPECT_FALSE(Leagues().IsFinalMilestone());
  // Both the milestone and the points have to come back from the save, the points with no part of
  // the share taken off.
  RestartIntoCity();
  EXPECT_EQ(Leagues().currentMilestone, 1);
  EXPECT_DOUBLE_EQ(Leagues().totalRPCollected, share + 1);
}

TEST_F(LeaguesTest, TheHudBadgeCallsForTheBossRaceWhenItIsDue) {
  const Ref<SceneObject> badge = engine::FindObject("Screens/League");
  // The text is read again at each call, since the badge changes its title in place.
  const auto title = [&] { return badge->Find("Title")->GetComponent<Text>()->PlainText(); };
  const double share = League().leagueRacingPointRequirements / League().milestones;
  Leagues().SetTotalRP(share);
  EXPECT_EQ(title(), "Piston Park");
  Leagues().SetTotalRP(share + 1);
  EXPECT_EQ(title(), "BOSS RACE");
  Leagues().LevelUpMilestone();
  // The points bring the title up to date by themselves above; after a change of milestone the
  // progress is refreshed before the title is read.
  Leagues().UpdateProgress();
  EXPECT_EQ(title(), "FINAL BOSS RACE");
  EXPECT_THAT(test::InterfaceProblemsOnAnyScreen(*badge), IsEmpty());
}

TEST_F(LeaguesTest, TheLeagueUpPaysOnceWhateverIsTappedOrPressedAndLandsInTheNextCity) {
  MeetTheLeague();
  const double gems = Gems();
  const double prestige = PrestigePoints();
  const Ref<UIPopup> panel = OpenLeague();
  // Three answers follow one another: the button, the panel's own action called directly, and
  // Escape. Together they may pay one reward of 50 gems and 1000 prestige points and raise the
  // league by one level, not two.
  Tap(test::Label("League up"));
  panel->GetComponent<LeaguePrestige>()->AttemptPrestige();
  PressKey(Key::Escape);
  FinishLoading();

  EXPECT_EQ(Leagues().GetCurrentLeagueLevel(), 1);
  EXPECT_EQ(Flow().currentLevel, kSecondCity);
  EXPECT_DOUBLE_EQ(Gems(), gems + 50);
  EXPECT_DOUBLE_EQ(PrestigePoints(), prestige + 1000);
  EXPECT_TRUE(Ui().IsPopupOpen(PopupType::LeagueUp));

  // The restart shows that payment and level were both saved: a lost reward would leave fewer than
  // 50 gems over the start, and one paid again on loading would leave more.
  RestartIntoCity();
  EXPECT_EQ(Flow().currentLevel, kSecondCity);
  EXPECT_DOUBLE_EQ(Gems(), gems + 50);
  EXPECT_EQ(SaveStore().GetDataInt(DataType::LeagueLevel, kGlobal), 1);
}

TEST_F(LeaguesTest, TheLeagueUpButtonIsGreyUntilTheIncomeIsThereAndATapSaysWhatIsMissing) {
  MeetTheLeague();
  // A need of a thousand times the present income stays out of reach while the test runs: an
  // income of 2 would face a need of 2000.
  const double required = Leagues().currentCashProgress * 1000;
  Leagues().GetCurrentLeague().data->leagueCashRequirements = required;
  Leagues().UpdateProgress();
  const Ref<UIPopup> panel = OpenLeague();
  // The popup is a parameter because the league screen is dismissed and opened again before the
  // second look at its button.
  const auto leagueUp = [](const Ref<UIPopup>& league) {
    return league->Object().FindDescendant("LeagueUp")->Find("Income/Go")->GetComponent<Button>();
  };
  const Ref<Button> button = leagueUp(panel);
  // Grey is only a style here. The button stays interactable, because the tap on it has to open
  // the dialogue that says what is missing.
  EXPECT_TRUE(button->IsInteractable());
  EXPECT_EQ(button->Style(), engine::ButtonStyle::Grey);
  Tap(test::Label("League up"));
  LetPopupsSettle();
  EXPECT_EQ(Leagues().GetCurrentLeagueLevel(), 0);
  EXPECT_TRUE(Ui().IsPopupOpen(PopupType::CharacterDialogue));
  Ui().DismissAll();

  // With the bosses already beaten, lowering the need is all it takes to turn the button green.
  Leagues().GetCurrentLeague().data->leagueCashRequirements = 2;
  Leagues().UpdateProgress();
  EXPECT_EQ(leagueUp(OpenLeague())->Style(), engine::ButtonStyle::Green);
}

TEST_F(LeaguesTest, OnceTheBossesAreBeatenTheMapsBarsFollowTheIncomeThatTheyShow) {
  MeetTheLeague();
  const double profits = Leagues().currentCashProgress;
  // Squaring the income puts it half way on a log scale, as log(p) / log(p * p) is 1/2 for p above
  // 1, and MeetTheLeague guarantees at least 2. An income of 100 against a need of 10000 gives 2 /
  // 4.
  Leagues().GetCurrentLeague().data->leagueCashRequirements = profits * profits;
  Leagues().UpdateProgress();
  Ui().Popup(PopupType::WorldMapView);
  LetPopupsSettle();
  const Ref<SceneObject> tile =
      Ui().FindPopup(PopupType::WorldMapView)->Object().FindDescendant("QTV_Tycoon1v2");
  ASSERT_TRUE(tile);
  // Half way on the league screen's log scale, not full as the racing points would have it.
  EXPECT_NEAR(tile->Find("Progress/Bar")->GetComponent<engine::Slider>()->Value(), 0.5, 1e-4);
  EXPECT_THAT(tile->Find("Progress/Text")->GetComponent<Text>()->PlainText(),
              testing::HasSubstr("Income"));
}

TEST_F(LeaguesTest, AClearRewardThatStaysInTheLeagueIsShownInTheShowcase) {
  // This reference edits the league's loaded data itself, so the flag is set back once the reward
  // has been claimed and shown.
  LeagueRewardData& reward = Leagues().GetCurrentLeague().data->rewardData;
  reward.leagueUp = false;
  const double gems = Gems();
  // With leagueUp off, the claim still pays its 50 gems but leaves the level at 0.
  Leagues().ClaimLeagueClearReward();
  LetPopupsSettle();
  reward.leagueUp = true;
  EXPECT_EQ(Leagues().GetCurrentLeagueLevel(), 0);
  EXPECT_DOUBLE_EQ(Gems(), gems + 50);
  EXPECT_TRUE(Ui().IsPopupOpen(PopupType::RewardShowcase));
}

TEST_F(LeaguesTest, ACityLeftBehindPaysNothingMoreWhenVisitedFromTheMap) {
  MeetTheLeague();
  Leagues().ClaimLeagueClearReward();
  FinishLoading();
  Ui().DismissAll();
  // The gems are counted after the league up has paid, so a second payment would show as a
  // difference.
  const double gems = Gems();

  // Making the first league current is enough to stand in a city left behind. The player's level
  // stays at 1, which no longer matches this league, so it is not the active one.
  Leagues().Initialize(Leagues().GetLeague(0));
  EXPECT_FALSE(Leagues().GetCurrentLeagueLevelActive());
  const Ref<UIPopup> panel = OpenLeague();
  // The claim is tried on the panel itself, since a league left behind offers no button to tap.
  panel->GetComponent<LeaguePrestige>()->AttemptPrestige();
  EXPECT_DOUBLE_EQ(Gems(), gems);
  EXPECT_EQ(Leagues().GetCurrentLeagueLevel(), 1);
  EXPECT_FALSE(test::Label("League up").IsPresent());
}

TEST_F(LeaguesTest, ASavedLevelBeyondTheLadderPlaysTheLastLeague) {
  const int last = static_cast<int>(Leagues().Leagues().size()) - 1;
  // Levels count from 0, so a ladder of 5 leagues ends at 4, and the level saved here would be 8.
  SaveStore().SetDataInt(DataType::LeagueLevel, last + 4, kGlobal);
  SaveStore().SaveGame();
  RestartIntoCity();
  EXPECT_EQ(Leagues().GetCurrentLeagueLevel(), last);
  EXPECT_TRUE(Leagues().GetCurrentLeagueLevelActive());
  // Loading does more than play the last league: it also writes the corrected level back to the
  // save.
  EXPECT_EQ(SaveStore().GetDataInt(DataType::LeagueLevel, kGlobal), last);
  EXPECT_EQ(Flow().currentLevel, Leagues().Leagues().back()->city->sceneName);
  // At the top of the ladder the next league is the current one again, not an empty result.
  EXPECT_EQ(Leagues().GetNextLeague().data, Leagues().GetCurrentLeague().data);
}

// The second city's story opens with a welcome for the league won: it is met on arrival, pays once,
// and the story goes on from there after a restart.
TEST_F(LeaguesTest, TheNextCitysStoryWelcomesTheLeagueWinnerOnce) {
  Leagues().LeagueLevelUp();
  FinishLoading();
  // Read on arrival, before the welcome is paid, so that the 25 gems below are the welcome's
  // alone.
  const double gems = Gems();
  MissionController& missions = *MissionController::instance;
  RunUntil([&] { return missions.ActiveMissionId() == "openoasisoil"; }, 30);
  EXPECT_TRUE(MissionController::IsComplete("welcometodunes", kSecondCity));
  EXPECT_EQ(Gems(), gems + 25);

  RestartIntoCity();
  RunUntil([] { return MissionController::instance->initializedForScene == kSecondCity; }, 30);
  // The welcome came about four seconds after the first arrival, so ten seconds are long enough
  // for a second payment to show.
  RunFor(10);
  EXPECT_EQ(MissionController::instance->ActiveMissionId(), "openoasisoil");
  EXPECT_EQ(Gems(), gems + 25);
}

TEST_F(LeaguesTest, TheLeagueUpViewShowsTheCityThenTheBossAndCloses) {
  Leagues().LeagueLevelUp();
  FinishLoading();
  const Ref<LeagueUpView> view = Ui().FindPopup(PopupType::LeagueUp)->GetComponent<LeagueUpView>();
  RunFor(1.5);
  EXPECT_EQ(view->GetStage(), LeagueUpView::Stage::City);
  Expect(test::Label("Dune Flats"));
  // Each tap moves the card on by one step: from the city to the boss, and from the boss to
  // closing.
  Tap("Stage");
  EXPECT_EQ(view->GetStage(), LeagueUpView::Stage::Boss);
  Expect(test::Label("Sable Dune"));
  Tap("Stage");
  LetPopupsSettle();
  EXPECT_FALSE(Ui().IsPopupOpen(PopupType::LeagueUp));
}

// The new city's story may be met while the card still shows it; the manager's line waits for
// the card, which a tap on the bubble would otherwise take away unread.
TEST_F(LeaguesTest, ALineSaidDuringTheLeagueUpCardWaitsForIt) {
  Leagues().LeagueLevelUp();
  FinishLoading();
  // The welcome is paid, and its line said, four seconds after the arrival.
  RunFor(8);
  ASSERT_TRUE(MissionController::IsComplete("welcometodunes", kSecondCity));
  // Eight seconds are well past the moment at which the line is said, so its absence means that it
  // is held back and not merely late.
  EXPECT_FALSE(Ui().IsPopupOpen(PopupType::CharacterDialogue));
  Expect(test::Label("Dune Flats"));
  Tap("Stage");
  Tap("Stage");
  LetPopupsSettle();
  EXPECT_FALSE(Ui().IsPopupOpen(PopupType::LeagueUp));
  WaitFor(test::Label("Mission complete!*"));
}

TEST_F(LeaguesTest, TheMapListsTheLastCityFirstAndOpensThoseReached) {
  // The map is closed and opened again during the test, so its tiles are looked up at each call.
  // Inactive ones are included, so that their number can be compared with the number of leagues.
  const auto tiles = [] {
    const Ref<UIPopup> map = Ui().FindPopup(PopupType::WorldMapView);
    return map->Object().GetComponentsInChildren<WorldMapCityUI>(engine::Inactive::Include);
  };
  // The map's tiles, from the last city down to the first.
  const auto tile = [&](int league) { return tiles()[tiles().size() - 1 - league]; };
  Ui().Popup(PopupType::WorldMapView);
  LetPopupsSettle();
  ASSERT_EQ(tiles().size(), Leagues().Leagues().size());
  EXPECT_EQ(tiles()[0]->Object().Name(), Leagues().Leagues().back()->city->sceneName);
  // Each tile's garage and its roof prop stay below its stars.
  for (const Ref<WorldMapCityUI>& city : tiles()) {
    const engine::Rect stars =
        city->Object().Find("Stars")->GetComponent<engine::UiRect>()->ScreenRect();
    const engine::Rect garage =
        city->Object().Find("Garage")->GetComponent<engine::UiRect>()->ScreenRect();
    EXPECT_FALSE(stars.Overlaps(garage)) << city->Object().Name();
  }
  // A closed tile shows its lock in the button's place; an open one only its button.
  const auto locked = [&](int league) { return tile(league)->Object().Find("Locked")->IsActive(); };
  EXPECT_EQ(tile(1)->Object().Name(), kSecondCity);
  EXPECT_FALSE(tile(1)->IsActive());
  EXPECT_TRUE(locked(1));
  EXPECT_TRUE(tile(0)->IsActive());
  EXPECT_FALSE(locked(0));

  // Travelling to a city that is not open is not offered; the one being played only closes the map.
  // The map scrolls the city being played into view once its list is laid out.
  RunFor(1);
  Tap("QTV_Tycoon1v2/Go");
  LetPopupsSettle();
  EXPECT_FALSE(Ui().IsPopupOpen(PopupType::WorldMapView));
  // The city being played must not be loaded a second time by its own button.
  EXPECT_FALSE(Flow().IsLoadingLevel());

  Leagues().LeagueLevelUp();
  ClearTheScreen();
  Ui().Popup(PopupType::WorldMapView);
  LetPopupsSettle();
  EXPECT_TRUE(tile(1)->IsActive());
  EXPECT_TRUE(tile(0)->IsActive());
  // One league up opens one more city and no further: the third stays closed.
  EXPECT_FALSE(tile(2)->IsActive());
  EXPECT_FALSE(locked(1));
  EXPECT_FALSE(locked(0));
  EXPECT_TRUE(locked(2));
  // Now the second city is in view and the first lies below it, where the city's story would soon
  // speak over the list: its button is pressed directly.
  tile(0)->ExecuteAction();
  FinishLoading();
  EXPECT_EQ(Flow().currentLevel, "QTV_Tycoon1v2");
  // Going back is only a visit: the first city is loaded, while the player's level stays at 1.
  EXPECT_FALSE(Leagues().GetCurrentLeagueLevelActive());
  EXPECT_EQ(Leagues().GetCurrentLeagueLevel(), 1);
}

TEST_F(LeaguesTest, PistonParksWinnersStandOnItsPodiumOnceItsLeagueIsWon) {
  // Looked up at each call, because the first city is left and loaded again between the two
  // checks.
  const auto winners = [] { return FindObject("Honours/Champions/Winners"); };
  EXPECT_FALSE(winners());
  Leagues().LeagueLevelUp();
  ClearTheScreen();
  // Loading the city directly does not touch the league level, so its league still counts as won
  // on arrival.
  Flow().LoadLevel("QTV_Tycoon1v2", false);
  FinishLoading();
  ASSERT_EQ(Flow().currentLevel, "QTV_Tycoon1v2");
  EXPECT_TRUE(winners());
}

TEST_F(LeaguesTest, TheLeagueScreensFitEveryScreenEarlyAndLate) {
  // The early pass has to come first, since MeetTheLeague changes the city for the rest of the
  // test. The second pass then sees the same two popups with the bosses beaten and the income met.
  for (const bool late : {false, true}) {
    SCOPED_TRACE(late ? "late" : "early");
    if (late) MeetTheLeague();
    for (const PopupType type : {PopupType::LeaguePrestige, PopupType::WorldMapView}) {
      SCOPED_TRACE(EnumName(type));
      const Ref<UIPopup> popup = Ui().Popup(type);
      RunFor(1);
      EXPECT_THAT(test::InterfaceProblemsOnAnyScreen(popup->Object()), IsEmpty());
      Ui().DismissAll();
      LetPopupsSettle();
    }
  }
}

TEST_F(LeaguesTest, AnEventOpensOnlyWithItsSwitchAndBeforeItsEnd) {
  struct Case {
    bool on;
    std::string end;
    bool open;
  };
  const DateTime now = engine::WallClock::Get().Now();
  // An hour on either side of now leaves ample room for the time that the restarts take.
  const std::string inAnHour = (now + engine::TimeSpan::FromHours(1)).ToText();
  const std::string anHourAgo = (now - engine::TimeSpan::FromHours(1)).ToText();
  // Each case restarts the game with its own settings. The switch and an end still to come are
  // both needed: an end that is empty or is not a date keeps the event closed even with the switch
  // on.
  for (const Case& test :
       {Case{true, inAnHour, true}, Case{false, inAnHour, false}, Case{true, anHourAgo, false},
        Case{true, "", false}, Case{true, "not a date", false}}) {
    SCOPED_TRACE(test.end);
    SetEvent(test.on, test.end);
    EXPECT_EQ(EventController::IsEventActive(), test.open);
  }
  SetEvent(true, inAnHour);
  // An hour is 3600 seconds, and the tolerance of 2 takes up what passes while the game restarts.
  EXPECT_NEAR(EventController::GetSecondsUntilEventEnd("Xmas2020v3"), 3600, 2);

  // Nothing opens before the story has reached its mission.
  const MissionData& gate = *EventController::instance->missionToUnlockEvents;
  SaveStore().SetDataBool(Mission::GetDataId(Mission::CompletedDataKey, gate.id), false,
                          gate.sceneId);
  // The switch and the end still allow the event, so the mission alone closes it. There is no
  // restart in between: the answer must follow the save as it stands.
  EXPECT_FALSE(EventController::IsEventActive());
}

TEST_F(LeaguesTest, TheHudCountsDownAnOpenEventAndATapShowsTheWorldMap) {
  const DateTime end = engine::WallClock::Get().Now() + engine::TimeSpan::FromHours(1);
  SetEvent(true, end.ToText());
  EnterCity();
  ClearTheScreen();
  // The pattern leaves room for the seconds spent on entering the city: 5 seconds after the start
  // the hour reads 59m 55s.
  Play("expect Event/Badge\nexpect \"59m 5*s\"");
  RunFor(2);
  // After two more seconds 59m 59s must be gone, which shows that the text is counting and was not
  // just written once.
  Play("expect \"59m 5*s\"\nabsent \"59m 59s\"");
  Play("tap Event/Badge");
  LetPopupsSettle();
  EXPECT_TRUE(Ui().IsPopupOpen(PopupType::WorldMapView));

  // The end stays the same and only the switch changes, so the badge's absence is due to the
  // switch.
  SetEvent(false, end.ToText());
  EnterCity();
  ClearTheScreen();
  Play("absent Event/Badge");
}

// While the event runs, the map's event button takes the player to its city, and is not offered
// there. Its prize, once claimed, leaves the button done.
TEST_F(LeaguesTest, TheMapsEventButtonGoesToTheEventWhosePrizeIsThenDone) {
  SetEvent(true, (engine::WallClock::Get().Now() + engine::TimeSpan::FromHours(1)).ToText());
  EnterCity();
  ClearTheScreen();
  Tap("LeftButtons/WorldMap");
  LetPopupsSettle();
  EXPECT_THAT(test::InterfaceProblemsOnAnyScreen(Ui().FindPopup(PopupType::WorldMapView)->Object()),
              IsEmpty());
  Tap(test::Label("To the event"));
  FinishLoading();
  ASSERT_EQ(Flow().currentLevel, "QTV_TycoonHoliday2020");
  ClearTheScreen();
  Tap("LeftButtons/WorldMap");
  LetPopupsSettle();
  ExpectAbsent(test::Label("To the event"));
  ClearTheScreen();

  // The helper works on the current league, which is now the event's, so it is the event's bosses
  // and income that are met.
  MeetTheLeague();
  ClearTheScreen();
  // Found again at each call, since the league screen is closed and reopened between the two
  // readings of the button.
  const auto claim = [] {
    const Ref<SceneObject> event =
        Ui().FindPopup(PopupType::LeaguePrestige)->Object().FindDescendant("Event");
    return event->Find("Claim");
  };
  const auto claimText = [&] {
    return claim()->Find("Face/Label")->GetComponent<Text>()->PlainText();
  };
  Tap("Screens/League");
  LetPopupsSettle();
  EXPECT_EQ(claimText(), "CLAIM REWARDS");
  Tap(test::Label("Claim rewards"));
  LetPopupsSettle();
  ASSERT_TRUE(Leagues().LeagueRewardClaimed());
  ClearTheScreen();
  Tap("Screens/League");
  LetPopupsSettle();
  EXPECT_EQ(claimText(), "DONE");
  // Unlike the grey league up button, which still answers a tap, the button of a claimed prize is
  // really disabled.
  EXPECT_FALSE(claim()->GetComponent<Button>()->IsInteractable());
}

}  // namespace
}  // namespace game
