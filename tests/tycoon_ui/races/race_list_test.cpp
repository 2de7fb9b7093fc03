/*
 * Checks the race list in the city: what a track's row has left to win, the meter that pays for
 * racing points, the gauge of sales and the entrance that opens the list. The tests write progress
 * straight into the save store, then open the list or initialize RaceController so that the values
 * are taken up. Saved times are set relative to the game's own clock, which puts a countdown close
 * to its end without a long wait. Questions are answered by clicking the popup's buttons directly.
 */
#include <gmock/gmock.h>

#include "engine/core/wall_clock.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_rect.h"
#include "racing/entry/extra_rp_gauge.h"
#include "racing/entry/race_controller.h"
#include "racing/entry/race_data.h"
#include "racing/entry/start_racing.h"
#include "services/analytics/analytics_controller.h"
#include "support/city_test.h"
#include "support/interface_check.h"
#include "support/snapshot.h"
#include "tycoon/economy/economy_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/races/race_item.h"
#include "tycoon_ui/races/race_rewards_panel.h"
#include "tycoon_ui/races/race_select_ui.h"
#include "tycoon_ui/ui_controller.h"
#include "tycoon_ui/widgets/progress_bar_ui.h"

namespace game {
namespace {

constexpr std::int64_t kTicksPerSecond = engine::TimeSpan::kTicksPerSecond;

class RaceListTest : public test::CityTest {
 protected:
  static void Save(std::string_view key, std::string value) {
    SaveStore().SetData(key, std::move(value), kGlobal);
  }
  // The fallback "-" keeps a key that was never written apart from one that was reset to "0".
  static std::string Saved(std::string_view key) { return SaveStore().GetData(key, kGlobal, "-"); }
  // A stamp in the unit of the saved collection times: for 60 seconds it is the current ticks less
  // 60 times kTicksPerSecond.
  static std::string TicksAgo(double seconds) {
    const auto now = engine::WallClock::Get().Now().Ticks();
    return ToText(now - static_cast<std::int64_t>(seconds * kTicksPerSecond));
  }

  Ref<UIPopup> OpenList() {
    const Ref<UIPopup> popup = Ui().Popup(PopupType::RaceSelect);
    LetPopupsSettle();
    return popup;
  }
  static Ref<RaceItem> Row() { return FindComponent<RaceItem>(); }
  static std::string RowCash() { return Row()->cashRewardsAvailableText->GetText(); }
  // On this question button1 accepts and button2 declines. The click bypasses the screen, so it
  // needs no settling first.
  static void AnswerYes() { Ui().FindPopup(PopupType::YesNo)->button1->Click(); }
  static void AnswerNo() { Ui().FindPopup(PopupType::YesNo)->button2->Click(); }
};

// The track holds three cash rewards and what is left never falls below zero: 1 collected leaves
// 2, and 5 leaves 0. Eight hours are 28800 seconds, so 28790 still counts down, with ten seconds
// to spare for the test itself, and 28801 is already refilled.
TEST_F(RaceListTest, ARowCountsWhatIsLeftOnItsTrackAndRefillsAfterEightHours) {
  const struct {
    std::string collectedCash;
    double secondsAgo;
    int left;
    bool counting;
  } cases[] = {
      {"0", 0, 3, false},
      {"1", 60, 2, true},
      // More than the track ever held is nothing left, not a debt.
      {"5", 28790, 0, true},
      {"3", 28801, 3, false},
  };
  for (const auto& [collected, secondsAgo, left, counting] : cases) {
    SCOPED_TRACE(fmt::format("{} collected {} s ago", collected, secondsAgo));
    Save("RaceRewards-CollectedCash-sunny_hills", collected);
    // A time of "0" means that no refill is running.
    Save("RaceRewards-CollectedTime-sunny_hills", secondsAgo > 0 ? TicksAgo(secondsAgo) : "0");
    const Ref<UIPopup> list = OpenList();
    EXPECT_EQ(Row()->CashRewardsLeft(), left);
    EXPECT_TRUE(RowCash().starts_with(fmt::format("<sprite=2>x {}<br>", left))) << RowCash();
    EXPECT_EQ(Row()->refreshing, counting);
    EXPECT_EQ(Row()->refreshRewardsContainer->IsActiveInHierarchy(), counting);
    // Opening the list clears the stamp of a refill that is over, as in the last case, where it
    // was 28801 seconds old.
    if (!counting) EXPECT_EQ(Saved("RaceRewards-CollectedTime-sunny_hills"), "0");
    // The next case needs a newly opened list, and a second one cannot open beside this one.
    list->Hide();
    LetPopupsSettle();
  }
}

// A refresh costs 20 gems: 50 stays 50 after the cancel, then falls to 30 and to 10, which no
// longer pays for another.
TEST_F(RaceListTest, ARefreshForGemsRefillsTheTracksAndACancelSpendsNothing) {
  ThePlayer().SetCurrency(CurrencyType::Gems, 50);
  Save("RaceRewards-CollectedCash-sunny_hills", "2");
  Save("RaceRewards-CollectedLeaguePoints-sunny_hills", "1");
  Save("RaceRewards-CollectedTime-sunny_hills", TicksAgo(100));
  OpenList();
  ASSERT_TRUE(Row()->refreshing);
  test::Snapshot("race_list_refilling");

  Row()->RefreshRewards();
  AnswerNo();
  LetPopupsSettle();
  EXPECT_EQ(ThePlayer().GetCurrency(CurrencyType::Gems), 50);
  // Two of the three were collected, and the cancel has left that as it was.
  EXPECT_EQ(Row()->CashRewardsLeft(), 1);

  Row()->RefreshRewards();
  AnswerYes();
  LetPopupsSettle();
  EXPECT_EQ(ThePlayer().GetCurrency(CurrencyType::Gems), 30);
  EXPECT_EQ(Row()->CashRewardsLeft(), 3);
  EXPECT_FALSE(Row()->refreshing);

  // The list-wide refresh refills every listed track, and the rows show it at once.
  Save("RaceRewards-CollectedCash-sunny_hills", "3");
  Save("RaceRewards-CollectedTime-sunny_hills", TicksAgo(100));
  FindComponent<RaceSelectUI>()->RefreshRewards();
  AnswerYes();
  LetPopupsSettle();
  EXPECT_EQ(ThePlayer().GetCurrency(CurrencyType::Gems), 10);
  for (const char* key :
       {"RaceRewards-CollectedCash-sunny_hills", "RaceRewards-CollectedLeaguePoints-sunny_hills",
        "RaceRewards-CollectedTime-sunny_hills", "RaceRewards-CollectedTimeTicks-Global"}) {
    // Both the track's own records and the list-wide time are back at "0", including the league
    // points that were collected before the first refresh.
    EXPECT_EQ(Saved(key), "0") << key;
  }
  // Read from the list that has been open all along, so the refresh itself has to redraw the row.
  EXPECT_TRUE(RowCash().starts_with("<sprite=2>x 3<br>"));

  // Too few gems: the manager says so, and nothing opens.
  FindComponent<RaceSelectUI>()->RefreshRewards();
  EXPECT_FALSE(Ui().IsPopupOpen(PopupType::YesNo));
}

TEST_F(RaceListTest, TheMeterCountsDownItsCooldownAndThenStartsANewCycle) {
  const std::int64_t now = engine::WallClock::Get().UnixSeconds();
  Save("RaceRewards-Claimed", "3");
  Save("RaceRewards-PointsAccumulated", "6000");
  // The cooldown is four hours, 14400 seconds. Started 14399 seconds ago, it has one second left,
  // which the bar shows as "1s".
  Save("RaceRewards-CollectedTime-Global", ToText(now - 14399));
  // The controller takes up the saved claims here; without it the records written above would come
  // too late for it.
  RaceController::instance->Initialize();
  Ui().Popup(PopupType::RaceSelect);
  // Two frames and no settling, which could use up the one second that is left.
  RunFrames(2);
  const Ref<RaceRewardsPanel> meter = FindComponent<RaceRewardsPanel>();
  EXPECT_TRUE(meter->refreshButton->IsActiveInHierarchy());
  EXPECT_FALSE(meter->rewardAvailable);
  EXPECT_EQ(meter->progressBar->valueTextOverride, "1s");

  // At the very end it still counts; the first step past it starts the new cycle.
  RunUntil([&] { return !meter->refreshButton->IsActiveInHierarchy(); }, 3);
  // The cooldown ends at now + 1, a second that still counts, so the new cycle starts at now + 2
  // at the earliest.
  EXPECT_GE(engine::WallClock::Get().UnixSeconds(), now + 2);
  EXPECT_EQ(RaceController::instance->ClaimedRacingPointRewards(), 0);
  EXPECT_EQ(Saved("RaceRewards-PointsAccumulated"), "0");

  // Hiding the list ends the countdown at its next step.
  Ui().DismissAll();
  LetPopupsSettle();
  Save("RaceRewards-Claimed", "3");
  // Stamped with the present, so the countdown is certainly running when the list is hidden, and
  // the three claims have to outlast it.
  Save("RaceRewards-CollectedTime-Global", ToText(engine::WallClock::Get().UnixSeconds()));
  RaceController::instance->Initialize();
  const Ref<UIPopup> list = OpenList();
  ASSERT_TRUE(FindComponent<RaceRewardsPanel>()->_timerActive);
  list->Hide();
  RunFor(1);
  EXPECT_EQ(RaceController::instance->ClaimedRacingPointRewards(), 3);
}

TEST_F(RaceListTest, TheMeterPaysASkippedClaimOnceAndOnlyWhenDue) {
  Save("RaceRewards-PointsAccumulated", "2000");
  OpenList();
  const Ref<RaceRewardsPanel> meter = FindComponent<RaceRewardsPanel>();
  ASSERT_TRUE(meter->rewardAvailable);
  test::Snapshot("race_meter_due");
  const double cash = Cash();
  // Declining the video still pays the plain reward: one hour of offline profits, 3600 seconds.
  meter->ClaimButtonClicked();
  AnswerNo();
  LetPopupsSettle();
  EXPECT_NEAR(Cash() - cash, EconomyController::instance->GetOfflineProfits(3600), 1e-6);
  EXPECT_FALSE(meter->rewardAvailable);
  // Called with nothing due, it must not count a second claim.
  meter->ClaimReward();
  EXPECT_EQ(RaceController::instance->ClaimedRacingPointRewards(), 1);
}

TEST_F(RaceListTest, TheSponsorsOfferShowsWhatEachAnswerPaysUnderAPicture) {
  // With a shop open the offline profits are above zero. At zero, both answers would show the same
  // sum and the text checks would prove little.
  OpenDepartment(DepartmentType::Refueling);
  RunFor(5);
  Save("RaceRewards-PointsAccumulated", "2000");
  OpenList();
  FindComponent<RaceRewardsPanel>()->ClaimButtonClicked();
  LetPopupsSettle();
  const Ref<UIPopup> offer = Ui().FindPopup(PopupType::YesNo);
  ASSERT_TRUE(offer);
  const double cash = EconomyController::instance->GetOfflineProfits(3600);
  ASSERT_GT(cash, 0);
  const std::string text = offer->question->PlainText();
  // Accepting pays three times the hour's profits and declining pays them once; the text has to
  // name both sums.
  EXPECT_THAT(text, testing::HasSubstr(UIController::GetNumberAsString(cash * 3, 1)));
  EXPECT_THAT(text, testing::HasSubstr(UIController::GetNumberAsString(cash, 1)));
  EXPECT_TRUE(offer->Object().FindDescendant("Videos")->Find("RaceRewards")->IsActive());
}

TEST_F(RaceListTest, AVideoTriplesTheMetersClaim) {
  // Enough for two claims, so that the second is due as soon as the first is paid.
  Save("RaceRewards-PointsAccumulated", "4000");
  OpenList();
  const Ref<RaceRewardsPanel> meter = FindComponent<RaceRewardsPanel>();
  const double cash = Cash();
  meter->ClaimButtonClicked();
  AnswerYes();
  // Gives the video time to play out, since the reward is paid after it.
  RunFor(4);
  EXPECT_NEAR(Cash() - cash, 3 * EconomyController::instance->GetOfflineProfits(3600), 1e-6);
  EXPECT_EQ(RaceController::instance->ClaimedRacingPointRewards(), 1);
  // The panel has seen it: the second claim is due at once.
  EXPECT_TRUE(meter->rewardAvailable);
  // The tweens are indexed from zero, so after one claim it is the second mark that pulses.
  EXPECT_TRUE(meter->cashPulseTweens[1]->IsActiveInHierarchy());
}

TEST_F(RaceListTest, TheGaugeShowsTheSalesMultiplierAndShinesForADueClaim) {
  GarageController& garage = *GarageController::instance;
  const Ref<ExtraRPGauge> gauge = FindComponent<ExtraRPGauge>();
  // The three cases lie on 1 + 4 * sales / extraRPMax: none gives 1, half gives 3 and a full gauge
  // gives 5.
  const struct {
    int sales;
    const char* title;
  } cases[] = {{0, "<sprite=1>x1"},
               {garage.extraRPMax / 2, "<sprite=1>x3"},
               {garage.extraRPMax, "<sprite=1>x5"}};
  for (const auto& [sales, title] : cases) {
    garage.extraRPValue = sales;
    // The value is set directly, so the sale event is what makes the gauge redraw.
    GarageController::DoSaleEvent();
    EXPECT_EQ(gauge->title->GetText(), title);
  }
  EXPECT_FALSE(gauge->shinyEffect->IsActiveInHierarchy());
  Save("RaceRewards-PointsAccumulated", "2000");
  // The same event makes the gauge look for a due claim, so the shine appears without the list
  // being opened.
  GarageController::DoSaleEvent();
  EXPECT_TRUE(gauge->shinyEffect->IsActiveInHierarchy());
}

TEST_F(RaceListTest, WithRacesLimitedARowStartsOnlyOnceSalesHaveTripledItsPoints) {
  GarageController& garage = *GarageController::instance;
  garage.raceLimiting = true;
  // No sales means a multiplier of 1, short of the 3 that a race asks for. The button then says
  // so, and a tap on it leaves the list open.
  garage.extraRPValue = 0;
  OpenList();
  Play("expect \"SELL MORE TO RACE\"\ntap \"SELL MORE TO RACE\"\nwait 0.5");
  EXPECT_TRUE(Ui().IsPopupOpen(PopupType::RaceSelect));
  Ui().DismissAll();
  LetPopupsSettle();

  // Set before the list opens again, so that the row comes up with its button ready to race.
  garage.extraRPValue = garage.extraRPMax / 2;
  ASSERT_EQ(garage.GetExtraRPMultiplier(), 3);
  OpenList();
  Play("tap \"RACE NOW\"\nwait 0.5");
  EXPECT_FALSE(Ui().IsPopupOpen(PopupType::RaceSelect));
  EXPECT_EQ(RaceController::instance->GetCurrentRace()->id, "sunny_hills");
}

TEST_F(RaceListTest, TheCarChoiceFitsThePanelOnEveryScreen) {
  const Ref<UIPopup> popup = OpenList();
  popup->Object().GetComponentInChildren<RaceSelectUI>()->ShowCarSelectUI();
  RunFor(1);
  EXPECT_THAT(test::InterfaceProblemsOnAnyScreen(*popup->Object().FindDescendant("CarSelect")),
              testing::IsEmpty());
  // On the squarest screen everything of the panel stays inside it, and the choice lies below the
  // car that it changes.
  const Ref<SceneObject> frame = popup->Object().FindDescendant("Frame");
  const auto area = [](SceneObject& object) {
    return object.GetComponent<engine::UiRect>()->ScreenRect();
  };
  test::OnEveryScreen(
      [&](const std::string&) {
        // The layout needs frames to follow the new screen size before its rectangles are
        // measured.
        RunFrames(2);
        for (const Ref<SceneObject>& part : frame->Children()) {
          // Hidden parts are left out, since their rectangles are not on the screen.
          if (!part->IsActive()) continue;
          EXPECT_EQ(area(*frame).Intersection(area(*part)), area(*part)) << part->Name();
        }
        EXPECT_FALSE(area(*frame->Find("CarSelect")).Overlaps(area(*frame->Find("Car"))));
      },
      {{960, 1280}});
  // The list lies wholly under the open choice, so that no row shows cut in half at its edge.
  test::OnEveryScreen([&](const std::string& where) {
    RunFrames(2);
    const engine::Rect list = area(*frame->Find("List"));
    // The overlap equals the list only if the choice covers all of it.
    EXPECT_EQ(area(*frame->Find("CarSelect")).Intersection(list), list) << where;
  });
}

TEST_F(RaceListTest, TheEntranceWaitsForTheFirstShop) {
  const Ref<StartRacing> entrance = FindComponent<StartRacing>();
  entrance->Touched();
  EXPECT_FALSE(Ui().IsPopupOpen(PopupType::RaceSelect));
  OpenDepartment(DepartmentType::Refueling);
  // Clears whatever the opening of the shop has put up, so that the list seen next comes from the
  // touch.
  Ui().DismissAll();
  entrance->Touched();
  EXPECT_TRUE(Ui().IsPopupOpen(PopupType::RaceSelect));
}

}  // namespace
}  // namespace game
