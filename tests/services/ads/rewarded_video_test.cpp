/*
 * Plays rewarded videos through the ads controller in a running city and checks what each purpose
 * pays. A request carries a finished action, which pays the reward, and a failed action; the
 * fixture counts how often each one runs. Tests wait for the video card to appear, then let it run
 * out or close it early. Injected faults stand for videos that cannot be loaded or shown, and they
 * must be set before the load or show they are meant to hit.
 */
#include "engine/content/load.h"
#include "engine/scene/find.h"
#include "racing/entry/race_controller.h"
#include "services/ads/ad_mob.h"
#include "services/ads/ads_controller.h"
#include "services/ads/test_video_card.h"
#include "services/shop/iap_controller.h"
#include "support/city_test.h"
#include "tycoon/customers/customer.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon/track_cars/city_car.h"
#include "tycoon/track_cars/city_car_race.h"
#include "tycoon_ui/popups/ui_popup.h"

namespace game {
namespace {

using test::CityTest;

// Arrivals are stopped during set-up so that the numbers of customers and cars move only with a
// reward.
class RewardedVideoTest : public CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    OpenDepartment(DepartmentType::Refueling);
    StopArrivals();
    RunFor(1);
  }

  // Counts instead of flags, so that an action run twice is noticed.
  struct Outcome {
    int finished = 0;
    int failed = 0;
  };

  /// Asks for a video whose finished action pays its reward, as every requester does.
  std::shared_ptr<Outcome> Request(AdType type) {
    // Both actions share ownership of the outcome, so a caller may ignore the returned pointer
    // while the video is still pending.
    auto outcome = std::make_shared<Outcome>();
    Ads().WatchRewardedVideo(
        type,
        [outcome, type] {
          ++outcome->finished;
          AdsController::instance->RewardedVideoWatched(type);
        },
        [outcome] { ++outcome->failed; });
    return outcome;
  }

  static Ref<TestVideoCard> Card() { return FindComponent<TestVideoCard>(); }

  void WatchToTheEnd() {
    RunUntil([] { return bool(Card()); });
    // The card has to vanish by itself within this time; nothing here closes it.
    RunFor(3.5);
    EXPECT_FALSE(Card());
  }

  void CloseEarly() {
    RunUntil([] { return bool(Card()); });
    // One second is well short of the end, so the close counts as breaking off. The half second
    // after it leaves time for the failed action.
    RunFor(1);
    Card()->Close();
    RunFor(0.5);
  }

  static AdsController& Ads() { return *AdsController::instance; }
  static GarageController& Garage() { return *GarageController::instance; }

  static double BoosterSeconds(BoosterType type) {
    // An inactive booster reads as 0 whatever its duration holds, so a newly started one shows up
    // as a rise from 0.
    const Booster& booster = Garage().GetBooster(type);
    return booster.active ? booster.duration : 0;
  }
};

// One row of the reward table: the figure is read before and after the video, and the difference
// is compared with the grant.
struct RewardCase {
  AdType type;
  /// A figure that the reward raises by `grant`.
  std::function<double()> measure;
  double grant;
};

double Customers() { return double(FindComponents<Customer>().size()); }
// Cars of both kinds count, since the reward may be made up of either.
double Cars() {
  return double(FindComponents<CityCar>().size() + FindComponents<CityCarRace>().size());
}
double Claims() {
  return SaveStore().GetDataInt("AdBooster-CashRewardClaimedCountTicks", GameState::GlobalData);
}
// A figure that stays put, for purposes whose payment is not measured here. Their rows still check
// the actions and the watched event.
double Nothing() { return 0; }

TEST_F(RewardedVideoTest, EachPurposePaysItsRewardOnceForAVideoWatchedToTheEnd) {
  const std::vector<RewardCase> cases = {
      {AdType::DoubleIdle, [] { return CityTest::Cash(); }, 0},  // the grant is set below
      {AdType::BoostInflow, Nothing, 0},
      {AdType::CustomersSpawn, Customers, 20},
      {AdType::FastService, [] { return BoosterSeconds(BoosterType::FastService); }, 120},
      {AdType::FastManager, [] { return BoosterSeconds(BoosterType::FastManager); }, 180},
      // With no race to settle it pays nothing; RaceRewardsTest doubles a finished race with it.
      {AdType::RaceResults, Nothing, 0},
      {AdType::CashBoost, Claims, 1},
      {AdType::DailyReward, Nothing, 0},
      {AdType::CarSpawn, Cars, 10},
      {AdType::RocketFuel, [] { return BoosterSeconds(BoosterType::RocketFuel); }, 120},
      // One claim of the race meter; RaceListTest shows that it pays three times over.
      {AdType::RaceRewards,
       [] { return double(RaceController::instance->ClaimedRacingPointRewards()); }, 1},
      // The online shop grants its own item once the video has been watched.
      {AdType::ShopReward, Nothing, 0},
  };
  // A new AdType without a row of its own makes this fail.
  ASSERT_EQ(cases.size(), EnumValues<AdType>().size());
  int watchedEvents = 0;
  const Subscription counting = AdsController::OnAdWatchedEvent.Subscribe([&] { ++watchedEvents; });

  for (const RewardCase& row : cases) {
    SCOPED_TRACE(EnumName(row.type));
    double grant = row.grant;
    if (row.type == AdType::DoubleIdle) {
      // Idle coins grow with the time since they were last collected, so that moment is moved back
      // an hour to have something to pay out.
      SaveStore().SetDataTime(DataType::IdleCoinsCollectedTime,
                              engine::WallClock::Get().Now() - TimeSpan::FromHours(1),
                              Flow().currentLevel);
      Garage().UpdateIdleCoins();
      Ui().DismissAll();
      // The video pays three times the idle reward. The amount must be above zero, or the row
      // would pass without any payment.
      grant = Garage().GetIdleCoinsReward() * 3;
      ASSERT_GT(grant, 0);
    }
    const double before = row.measure();
    const int eventsBefore = watchedEvents;
    const auto outcome = Request(row.type);
    WatchToTheEnd();
    // Boosters and arrivals take their time: the figure is read once they have all come.
    RunFor(row.type == AdType::CarSpawn ? 10 : 7);
    const double elapsed = row.type == AdType::CarSpawn ? 10 : 7;
    const double after = row.measure();
    if (row.type == AdType::FastService || row.type == AdType::FastManager ||
        row.type == AdType::RocketFuel) {
      // A booster runs down while the test waits. FastService grants 120 seconds and is read 7
      // seconds later, so about 113 are expected.
      EXPECT_NEAR(after - before, grant - elapsed, 0.5);
    } else {
      // The tolerance scales with the grant, so for a grant of 0 the figure may not change at all.
      EXPECT_NEAR(after - before, grant, grant * 1e-6);
    }
    EXPECT_EQ(outcome->finished, 1);
    EXPECT_EQ(outcome->failed, 0);
    EXPECT_EQ(watchedEvents - eventsBefore, 1);
    Ui().DismissAll();
    LetPopupsSettle();
  }
}

TEST_F(RewardedVideoTest, AVideoThatDoesNotRunToTheEndPaysNothingAndRunsTheFailedActionOnce) {
  struct FailureCase {
    const char* name;
    std::function<void(platform::Faults&)> fault;
    bool closeEarly;
    bool apology;
  };
  const std::vector<FailureCase> cases = {
      {"closed early", [](platform::Faults&) {}, true, false},
      {"fails to show", [](platform::Faults& f) { f.adShow = true; }, false, false},
      {"fails to load", [](platform::Faults& f) { f.adLoad = true; }, false, true},
  };
  for (const FailureCase& row : cases) {
    SCOPED_TRACE(row.name);
    if (row.apology) {
      // The video at hand loaded before the fault; the one after it does not.
      Request(AdType::FastService);
      RunUntil([] { return bool(Card()); });
      row.fault(faults);
      CloseEarly();
      Ui().DismissAll();
    }
    // For the row with the apology the fault is already in place, and setting it again changes
    // nothing. The other rows get theirs here.
    row.fault(faults);
    const auto outcome = Request(AdType::FastService);
    if (row.closeEarly) {
      CloseEarly();
    } else {
      // No card can be relied on here, so the test simply waits long enough for the request to be
      // given up.
      RunFor(12);
    }
    EXPECT_EQ(outcome->finished, 0);
    EXPECT_EQ(outcome->failed, 1);
    EXPECT_FALSE(Garage().GetBooster(BoosterType::FastService).active);
    // Only a video that could not be loaded opens the dialogue; closing early or failing to show
    // stays silent.
    EXPECT_EQ(Ui().IsPopupOpen(PopupType::CharacterDialogue), row.apology);
    // Waits on to catch a failed action that runs a second time late.
    RunFor(5);
    EXPECT_EQ(outcome->failed, 1);
    faults = {};
    Ui().DismissAll();
    LetPopupsSettle();
  }
}

TEST_F(RewardedVideoTest, AVideoThatFailedToLoadIsAskedForAgainAndRunsNoEarlierAction) {
  const auto closed = Request(AdType::RocketFuel);
  RunUntil([] { return bool(Card()); });
  faults.adLoad = true;
  CloseEarly();  // its close asks for the next video, which fails to load
  RunFor(1);
  ASSERT_EQ(closed->failed, 1);
  // Loading works again from here, but the earlier load has already failed, so the next request
  // can succeed only if a video is asked for anew.
  faults.adLoad = false;

  const auto next = Request(AdType::RocketFuel);
  WatchToTheEnd();
  RunFor(0.5);
  EXPECT_EQ(next->finished, 1);
  EXPECT_EQ(next->failed, 0);
  // Still 1: the new video must not run the actions of the request before it.
  EXPECT_EQ(closed->failed, 1);
  EXPECT_TRUE(Garage().GetBooster(BoosterType::RocketFuel).active);
}

TEST_F(RewardedVideoTest, TheFinanceManagerPaysAtOnceEvenWithNoVideoToBeHad) {
  Request(AdType::RocketFuel);
  RunUntil([] { return bool(Card()); });
  faults.adLoad = true;
  CloseEarly();
  SaveStore().SetData(DataType::FinanceManagerActive, "true", GameState::GlobalData);
  const auto outcome = Request(AdType::FastService);
  // Far shorter than any video, so a finished action by now means that the reward was paid without
  // one.
  RunFor(0.2);
  EXPECT_EQ(outcome->finished, 1);
  EXPECT_FALSE(Card());
  EXPECT_TRUE(Garage().GetBooster(BoosterType::FastService).active);
}

TEST_F(RewardedVideoTest, TheBoostedManagerKeepsTheLookThatWasBoughtMeanwhile) {
  const Ref<SceneObject> super = Manager().Object().Find("Figures/Super");
  Request(AdType::FastManager);
  WatchToTheEnd();
  ASSERT_TRUE(super->IsActive());
  // The purchase arrives while the boost is still lending the figure.
  IAPController::instance->ProcessPurchase(
      {.productId = IAPController::ProductId(IAPProduct::iapSuperGarageManager)});
  // The boost lasts 180 seconds, so it has ended by now and only the purchase can keep the figure
  // shown.
  RunFor(181);
  EXPECT_FALSE(Garage().GetBooster(BoosterType::FastManager).active);
  EXPECT_TRUE(super->IsActive());
}

TEST_F(RewardedVideoTest, TheBoostedManagerReturnsToHisOwnLookWhenTheBoostEnds) {
  const Ref<SceneObject> super = Manager().Object().Find("Figures/Super");
  Request(AdType::FastManager);
  WatchToTheEnd();
  // The second boost begins while the first still shows the super figure. The look to go back to
  // must be the one from before the first, not the one seen now.
  Request(AdType::FastManager);
  WatchToTheEnd();
  RunFor(181);
  EXPECT_FALSE(super->IsActive());
}

}  // namespace
}  // namespace game
