/*
 * Tests the counters of the city screen, the bar of counters that replaces them over popups, and
 * the toasts. The popup on top decides which counters the bar shows, and the HUD's own return when
 * no popup needs the bar, unless the HUD is hidden. Amounts are changed through the player and
 * read back as displayed text, so the timing of the climb matters to the checks. Toasts are shown
 * one at a time and wait while a popup covers the city.
 */
#include <gmock/gmock.h>

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/save/game_state_controller.h"
#include "support/in_city_test.h"
#include "support/interface_check.h"
#include "tycoon_ui/hud/notification_ui.h"
#include "tycoon_ui/hud/pop_up_resource_counter.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/leagues/league_data.h"
#include "tycoon_ui/popups/ui_popup.h"

namespace game {
namespace {

class HudTest : public test::InCityTest {
 protected:
  static Ref<SceneObject> Counters() { return Ui().resourceCountersUI; }
  static Ref<SceneObject> PopupBar() {
    return PopUpResourceCounter::instance->Object().Find("Bar");
  }

  // Both the HUD's counters and the popup bar have a "Cash" child, so one helper reads either of
  // them.
  static std::string ShownCash(Ref<SceneObject> row = Counters()) {
    return row->Find("Cash")->GetComponentInChildren<Text>()->GetText();
  }

  static Ref<UIPopup> Open(PopupType type, WantedCounters wanted) {
    const Ref<UIPopup> popup = Ui().Popup(type, {.question = "Well?"});
    // The wanted set is stored on the popup as well as passed to the bar, so that it's still known
    // when a popup above this one closes.
    popup->wantedResourceCounters = wanted;
    popup->closeButton = {};
    PopUpResourceCounter::instance->Initialize(*popup, wanted);
    return popup;
  }
};

TEST_F(HudTest, ACounterClimbsToAGainAndDropsToALossAtOnce) {
  ThePlayer().SetCurrency(CurrencyType::Cash, 0);
  ThePlayer().AddCurrency(CurrencyType::Cash, 1000);
  RunFrames(1);
  // The climb goes in steps of 50 here, so one frame may or may not have shown the first. About
  // half the gain is shown after a second, and all of it by 2.5 seconds.
  EXPECT_THAT(ShownCash(), testing::AnyOf("0", "50"));
  RunFor(1);
  EXPECT_THAT(ShownCash(), testing::AnyOf("450", "500", "550"));
  RunFor(1.5);
  EXPECT_EQ(ShownCash(), "1k");

  // No time is run between here and the checks, so the lower amount and the doubled icon must both
  // appear within these calls.
  SaveStore().SetDataBool(DataType::CashMultiplier, true, kGlobal);
  ThePlayer().UseCurrency(CurrencyType::Cash, 600);
  EXPECT_EQ(ShownCash(), "400");
  EXPECT_EQ(Counters()->Find("Cash/Icon")->GetComponent<Image>()->sprite.Name(), "cash_doubled");
}

TEST_F(HudTest, TheGemCounterClimbsInWholeGems) {
  ThePlayer().SetCurrency(CurrencyType::Gems, 0);
  ThePlayer().AddCurrency(CurrencyType::Gems, 70);
  const Ref<Text> gems = Counters()->Find("Gems")->GetComponentInChildren<Text>();
  // Thirty steps of 0.1 seconds outlast the climb. A twentieth of 70 is 3.5, so a climb that
  // didn't round would show a decimal point on the way.
  for (int step = 0; step < 30; ++step) {
    RunFor(0.1);
    EXPECT_EQ(gems->GetText().find('.'), std::string::npos) << gems->GetText();
  }
  EXPECT_EQ(gems->GetText(), "70");
}

TEST_F(HudTest, TheBarFollowsTheTopPopupAndNoCounterComesBackStale) {
  ThePlayer().SetCurrency(CurrencyType::Cash, 70);
  const Ref<UIPopup> lower = Open(PopupType::YesNo, {.cash = true});
  const Ref<UIPopup> upper = Open(PopupType::Notification, {.gem = true});
  // Both must be off: the HUD's counters give way to the bar, and the bar's cash row is wanted
  // only by the covered popup.
  EXPECT_FALSE(Counters()->IsActive() || PopupBar()->Find("Cash")->IsActive());
  // Cash drops from 70 to 40 while no cash counter is in view, so a row that returned without a
  // refresh would still say 70.
  ThePlayer().UseCurrency(CurrencyType::Cash, 30);
  LetPopupsSettle();

  Tap("PopupCounters/Bar/Close");
  EXPECT_TRUE(upper->IsHiding() && !lower->IsHiding());
  EXPECT_FALSE(PopupBar()->Find("Gems")->IsActive());
  EXPECT_EQ(ShownCash(PopupBar()), "40");

  lower->Hide();
  EXPECT_TRUE(Counters()->IsActive() && !PopupBar()->IsActive());
  EXPECT_EQ(ShownCash(), "40");
}

TEST_F(HudTest, ALineSaidOverAScreenKeepsThatScreensCountersInView) {
  const Ref<UIPopup> screen = Ui().Popup(PopupType::TrackUpgrade);
  LetPopupsSettle();
  // The screen must show league points beforehand, or the checks under the line would prove
  // nothing.
  ASSERT_TRUE(PopupBar()->Find("LeaguePoints")->IsActive());
  Ui().Notify("We need more league points for that.");
  LetPopupsSettle();
  ASSERT_TRUE(Ui().IsPopupOpen(PopupType::CharacterDialogue));
  EXPECT_TRUE(PopupBar()->Find("Cash")->IsActive());
  EXPECT_TRUE(PopupBar()->Find("LeaguePoints")->IsActive());
  // The bar's close button would close the line rather than the screen, so it is not offered.
  EXPECT_FALSE(PopupBar()->Find("Close")->IsActive());

  Tap(test::Label("GO"));
  LetPopupsSettle();
  EXPECT_TRUE(PopupBar()->Find("LeaguePoints")->IsActive());
  screen->Hide();
  LetPopupsSettle();
  // Over the city alone, a line leaves the HUD's own counters in view.
  Ui().Notify("The tills are full.");
  LetPopupsSettle();
  EXPECT_TRUE(Counters()->IsActive());
}

// The results close, and the manager calls for the boss race: the counters are back for it.
TEST_F(HudTest, TheLineThatFollowsAClosedScreenBringsBackTheHudsCounters) {
  LeagueController& leagues = *LeagueController::Instance;
  // One point past the share makes the boss race due, which is what the manager's line announces.
  leagues.SetTotalRP(leagues.GetCurrentLeague().data->RacingPointsPerMilestone() + 1);
  const Ref<UIPopup> results = Open(PopupType::RacingEnd, {.cash = true});
  ASSERT_FALSE(Counters()->IsActive());
  // The line is already open when this call returns, so the counters must come back even though a
  // popup is on screen.
  results->Hide();
  ASSERT_TRUE(Ui().IsPopupOpen(PopupType::CharacterDialogue));
  EXPECT_TRUE(Counters()->IsActive());
}

TEST_F(HudTest, ClosingAPopupBringsBackNoCountersWhereTheHudIsHidden) {
  Ui().HideTycoonUI();
  Open(PopupType::YesNo, {})->Hide();
  EXPECT_FALSE(Counters()->IsActive());
}

TEST_F(HudTest, AToastOfTheFirstMinutesIsShownUnderTheDialogueNotDropped) {
  // The first city's story is left unfinished here, unlike in the next two tests, so the toast
  // arrives during the first minutes.
  Ui().Notify("Welcome to the garage");
  LetPopupsSettle();
  Ui().QuickNotify("Early", "Some news");
  RunFor(0.5);
  Play("expect \"Early\"\ntap \"GO\"\nwait 0.4\nabsent CharacterDialogue");
}

TEST_F(HudTest, ToastsTakeTurnsAndLeaveAfterTenSecondsOrOnATap) {
  FinishFirstCityStory();
  for (const char* title : {"First", "Second", "Third"}) Ui().QuickNotify(title, "Some news");
  // At 9.8 seconds the first toast is still up. The further 0.7 below takes it to 10.5, past its
  // ten seconds.
  RunFor(9.8);
  Play("expect \"First\"\nabsent \"Second\"");
  const Ref<NotificationUI> first = FindComponent<NotificationUI>();
  EXPECT_EQ(first->Object().GetComponentInChildren<Image>()->sprite.Name(), "emoji:🔔");
  EXPECT_THAT(test::InterfaceProblemsOnAnyScreen(first->Object()), testing::IsEmpty());

  RunFor(0.7);
  // The reference turns false once the toast's object is destroyed, so this checks removal and not
  // just hiding.
  EXPECT_FALSE(first);
  Play("absent \"Third\"\ntap \"Second\"\nwait 0.4\nabsent \"Second\"\nexpect \"Third\"");
}

TEST_F(HudTest, AToastWaitsUnseenBehindAPopupAndLeavesItsTitleAndCloseButtonInReach) {
  FinishFirstCityStory();
  Ui().Popup(PopupType::MyCar);
  LetPopupsSettle();
  Ui().QuickNotify("Business tip", "Some news");
  RunFor(0.5);
  // The taps on the title and the close button would fail if the waiting toast lay over them. Only
  // after the popup closes may it appear, within a second.
  Play(
      "absent \"Business tip\"\n"
      "tap MyCar/Content/Ribbon/Title\n"
      "tap MyCar/Content/Close\n"
      "until \"Business tip\" 1\n"
      "wait 0.3\n"
      "absent MyCar\n"
      "expect \"Business tip\"");
}

TEST_F(HudTest, TheCountersFitEveryScreenAndExplainThemselves) {
  // A wide amount, 888.8aa with one decimal. The 2.5 seconds let a climb finish, so that the full
  // width is what gets measured.
  ThePlayer().SetCurrency(CurrencyType::Cash, 888.85e15);
  RunFor(2.5);
  EXPECT_THAT(test::InterfaceProblemsOnAnyScreen(*Counters()), testing::IsEmpty());
  Play("tap Counters/Cash\nuntil \"That's our cash*\" 1");
}

}  // namespace
}  // namespace game
