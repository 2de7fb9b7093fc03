/*
 * Checks the cash offered for time spent away from the game. Each test leaves or shifts the clock,
 * comes back, and compares the offer or the player's cash with a share of the profits that the
 * fixture recorded for its one shop. An offer stays open until it is collected, tripled by a video
 * or multiplied for gems. The time of the last collection is saved per level.
 */
#include <gmock/gmock.h>

#include "services/ads/test_video_card.h"
#include "support/city_test.h"
#include "support/interface_check.h"
#include "tycoon/economy/economy_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/popups/ui_popup.h"

namespace game {
namespace {

constexpr double kHour = 3600;

/// One open shop and no customers, so that nothing but an absence brings in cash.
class IdleEarningsTest : public test::CityTest {
 protected:
  // The profits are read after the shop opens, since without one they are zero and every expected
  // sum would be too.
  void SetUp() override {
    CityTest::SetUp();
    StopArrivals();
    OpenDepartment(DepartmentType::Refueling);
    profits = EconomyController::instance->GetCurrentTotalProfits();
    ASSERT_GT(profits, 0);
    RunFor(1);
  }

  // The extra second gives the popup time to appear.
  void ComeBackAfter(double seconds) {
    GoAway(seconds);
    RunFor(1);
  }

  static bool IsOffered() { return Ui().IsPopupOpen(PopupType::IdleCoins); }
  static double Offer() { return GarageController::instance->GetIdleCoinsReward(); }
  // A tenth of the profits per minute, so an hour earns 6 times the profits. The float 0.1f
  // matches the game's own rounding.
  double EarningsOf(double seconds) const { return seconds / 60 * profits * 0.1f; }

  double profits = 0;
};

TEST_F(IdleEarningsTest, TwoHoursAtMostAreOfferedAndPaidOnce) {
  ComeBackAfter(3 * kHour);
  ASSERT_TRUE(IsOffered());
  EXPECT_THAT(test::InterfaceProblemsOnAnyScreen(Ui().FindPopup(PopupType::IdleCoins)->Object()),
              testing::IsEmpty());
  // Escape must not dismiss the offer, or there would be no button left to tap.
  Play("key Escape\ntap \"Collect\"");
  EXPECT_DOUBLE_EQ(Cash(), EarningsOf(2 * kHour));

  RestartIntoCity();
  RunFor(1);
  EXPECT_FALSE(IsOffered());
  EXPECT_DOUBLE_EQ(Cash(), EarningsOf(2 * kHour));
}

TEST_F(IdleEarningsTest, AWatchedVideoTriplesThemAndAClosedOnePaysThemPlain) {
  ComeBackAfter(kHour);
  ASSERT_TRUE(IsOffered());
  const double offer = Offer();
  Play("tap \"FREE\"\nwait 1");
  ASSERT_TRUE(FindComponent<TestVideoCard>());
  // Nothing is paid while the video still plays.
  EXPECT_EQ(Cash(), 0);
  RunFor(3);
  EXPECT_FALSE(FindComponent<TestVideoCard>());
  EXPECT_DOUBLE_EQ(Cash(), 3 * offer);

  // The first payout is still there, so the second is measured as a difference.
  const double before = Cash();
  ComeBackAfter(kHour);
  const double second = Offer();
  Play("tap \"FREE\"\nwait 1");
  FindComponent<TestVideoCard>()->Close();
  RunFor(1);
  EXPECT_DOUBLE_EQ(Cash() - before, second);
}

TEST_F(IdleEarningsTest, OnlyABoughtSuperManagerRaisesTheLimit) {
  GarageController::instance->AddBooster({BoosterType::FastManager, 180});
  ComeBackAfter(20 * kHour);
  EXPECT_DOUBLE_EQ(Offer(), EarningsOf(2 * kHour));
  // Collecting closes this offer. Left unanswered, it would carry over and spoil the next
  // measurement.
  Play("tap \"Collect\"");

  SaveStore().SetDataBool(DataType::SuperManagerActive, true, kGlobal);
  ComeBackAfter(20 * kHour);
  EXPECT_DOUBLE_EQ(Offer(), EarningsOf(12 * kHour));
}

TEST_F(IdleEarningsTest, AShortAbsenceATurnedBackClockAndADamagedStampEarnNothing) {
  // Offers start at ten minutes: 590 seconds fall short, and 610 below are enough.
  for (const double seconds : {590.0, -5 * kHour, 590.0}) {
    ComeBackAfter(seconds);
    EXPECT_FALSE(IsOffered()) << seconds;
  }

  SaveStore().SetData(DataType::IdleCoinsCollectedTime, "yesterday", Flow().currentLevel);
  // A stamp that cannot be read yields no offer, and the absence after it counts normally again.
  GarageController::instance->UpdateIdleCoins();
  EXPECT_FALSE(IsOffered());
  ComeBackAfter(610);
  EXPECT_TRUE(IsOffered());
}

TEST_F(IdleEarningsTest, AnUnansweredOfferOutlastsAPauseAndARestart) {
  ComeBackAfter(kHour);
  const double offered = Offer();
  // A short second absence must not replace the larger offer with one for five seconds.
  ComeBackAfter(5);
  EXPECT_EQ(Offer(), offered);

  // Once with the popup open, and once before the next start's check has run.
  RestartIntoCity();
  RestartIntoCity();
  RunFor(1);
  EXPECT_TRUE(IsOffered());
  // The restarts take a little time of their own, for which half a minute of earnings is allowed.
  EXPECT_NEAR(Offer(), offered, EarningsOf(30));
}

TEST_F(IdleEarningsTest, LeavingTheGameWhileTheCityLoadsKeepsTheAbsenceBeforeIt) {
  SaveStore().SetDataTime(DataType::IdleCoinsCollectedTime, clock.Now() - TimeSpan::FromHours(1),
                          Flow().currentLevel);
  Flow().LoadGame();
  RunFor(0.05);
  // The pause below has to fall within the loading, so the test stops if that is already over.
  ASSERT_TRUE(Flow().IsLoadingLevel());
  GoAway(5);
  FinishLoading();
  RunFor(1);
  ASSERT_TRUE(IsOffered());
  EXPECT_NEAR(Offer(), EarningsOf(kHour), EarningsOf(10));
}

TEST_F(IdleEarningsTest, TimeSpentPlayingIsNotPaid) {
  // The clock moves on while the game is running, without a call to GoAway, so this hour counts as
  // play.
  clock.Advance(TimeSpan::FromHours(1));
  RestartIntoCity();
  RunFor(1);
  EXPECT_FALSE(IsOffered());
}

TEST_F(IdleEarningsTest, ThirtyGemsBuyFourTimesAsMuch) {
  ThePlayer().SetCurrency(CurrencyType::Gems, 29);
  ComeBackAfter(3 * kHour);
  Play("tap Quadruple");
  EXPECT_TRUE(IsOffered());
  EXPECT_EQ(Cash(), 0);

  // The failed purchase may leave these popups over the offer, where they would catch the second
  // tap.
  Ui().HidePopup(PopupType::IAPStore);
  Ui().HidePopup(PopupType::CharacterDialogue);
  LetPopupsSettle();
  ThePlayer().SetCurrency(CurrencyType::Gems, 30);
  Play("tap Quadruple");
  EXPECT_FALSE(IsOffered());
  EXPECT_DOUBLE_EQ(Cash(), 4 * EarningsOf(2 * kHour));
  EXPECT_EQ(ThePlayer().GetCurrency(CurrencyType::Gems), 0);
}

}  // namespace
}  // namespace game
