/*
 * Checks what a race pays, when it pays and what is saved of it. The Race helper starts a real
 * race from the city, writes a result into RaceController and the game flow in place of driving,
 * and returns to the city, where the results popup opens. The tests then collect through the
 * popup's buttons or the controller and compare balances, driver experience, stats and saved keys.
 * Further tests cover races that are quit or cannot start, and the meter of accumulated racing
 * points.
 */
#include "engine/content/load.h"
#include "engine/core/wall_clock.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "framework/statistics/stats_manager.h"
#include "modes/racing/racing_game_mode.h"
#include "net/session/network.h"
#include "racing/entry/race_controller.h"
#include "racing/entry/race_data.h"
#include "services/ads/test_video_card.h"
#include "support/city_test.h"
#include "support/snapshot.h"
#include "tycoon/customers/customer.h"
#include "tycoon/economy/economy_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/cars/driver.h"
#include "tycoon_ui/cars/driver_data.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/races/race_results_ui.h"
#include "tycoon_ui/widgets/progress_bar_ui.h"

namespace game {
namespace {

// A pickup names its currency and no amount; what it is worth is worked out on the return to the
// city.
constexpr RacingReward kCash{.currency = CurrencyType::Cash};
constexpr RacingReward kLeaguePoints{.currency = CurrencyType::PrestigePoints};

/// A race driven from the city and back, with what the racing mode would have left behind.
class RaceRewardsTest : public test::CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    // With no other arrivals, the customers counted later are those that a race sends.
    StopArrivals();
    OpenDepartment(DepartmentType::Refueling);
  }

  static RaceController& Races() { return *RaceController::instance; }
  static Ref<RaceData> SunnyHills() { return engine::LoadAsset<RaceData>("races/sunny_hills"); }
  static double Balance(CurrencyType type) { return ThePlayer().GetCurrency(type); }
  static std::string Saved(std::string_view key) {
    // The fallback tells a key that was never written from one saved as 0.
    return SaveStore().GetData(key, kGlobal, "absent");
  }
  static int DriverXP() { return Driver(Races().currentCar->driver).GetCurrentXP(); }
  static float CarStat(std::string_view stat) {
    const Stat* found =
        StatsManager::instance->playerStats.Find(fmt::format("StingerStats-{}", stat));
    // A stat that has not been counted yet has no entry and reads as 0.
    return found ? found->amount : 0;
  }

  /// Drives to the track, "finishes" there, and comes back to the city's results.
  void Race(int position, int trophies, const std::vector<RacingReward>& pickups) {
    // Starting a race clears the last result, so place, time, pickups and points are filled in
    // after the track has loaded and before the way back, when they are turned into rewards. A
    // failed ASSERT in here leaves this helper but not the calling test.
    Races().StartRace(SunnyHills());
    FinishLoading();
    ASSERT_TRUE(Flow().IsRacing());
    Races().lastRacePosition = position;
    Races().lastRaceTime = 63.45678f;
    for (const RacingReward& pickup : pickups) Races().AddCollectedReward(pickup);
    Flow().acquiredRacingPoints = trophies;
    Flow().LoadLastCity();
    FinishLoading();
    LetPopupsSettle();
  }

  static Ref<UIPopup> Results() { return Ui().FindPopup(PopupType::RacingEnd); }
};

TEST_F(RaceRewardsTest, AFinishedRacePaysOnceWhicheverWayItIsCollected) {
  // One cash pickup is worth ten minutes of offline profits, read before the race as the
  // yardstick.
  const double pickupWorth = EconomyController::instance->GetOfflineProfits(600);
  ASSERT_GT(pickupWorth, 0);
  const int xpBefore = DriverXP();
  Race(1, 17, {kCash, kCash, kLeaguePoints, kCash});

  ASSERT_TRUE(Results());
  RunFor(3);
  test::Snapshot("race_end");
  EXPECT_DOUBLE_EQ(Races().racingPointsReward, 17);
  EXPECT_EQ(Races().customerReward, 10);
  EXPECT_NEAR(Races().cashReward, 3 * pickupWorth, 1e-6);
  EXPECT_DOUBLE_EQ(Races().leaguePointsReward, 5);
  EXPECT_EQ(Saved("RaceRewards-CollectedCash-sunny_hills"), "3");
  EXPECT_EQ(Saved("RaceRewards-CollectedLeaguePoints-sunny_hills"), "1");
  EXPECT_EQ(Flow().acquiredRacingPoints, 0);
  EXPECT_EQ(CarStat("RacesDriven"), 1);
  EXPECT_EQ(CarStat("RacesWon"), 1);

  const double cash = Balance(CurrencyType::Cash);
  // The button pays the race; the two calls after it must add nothing. If the last one paid too,
  // the points would be 17 + 51 instead of 17.
  Results()->button2->Click();
  Races().CollectRaceResults();
  Races().CollectRaceResultsMultiplied(3);
  EXPECT_DOUBLE_EQ(Balance(CurrencyType::RacingPoints), 17);
  EXPECT_NEAR(Balance(CurrencyType::Cash) - cash, 3 * pickupWorth, 1e-6);
  EXPECT_DOUBLE_EQ(Balance(CurrencyType::PrestigePoints), 5);
  EXPECT_DOUBLE_EQ(Races().GetAccumulatedRacingPoints(), 17);
  // Ten racing points make one experience point and the rest is dropped: 17 gives 1.
  EXPECT_EQ(DriverXP(), xpBefore + 1);
  LetPopupsSettle();
  EXPECT_FALSE(Results());
}

TEST_F(RaceRewardsTest, TheDriversBarAndNumbersAgreeWithALevelUp) {
  // The rounds share one driver. The first gives 30 / 10 = 3 experience, and the second adds 30 to
  // make 33 of 20, which is a level up with the bar held at full.
  const struct {
    int trophies;
    bool levelsUp;
    const char* numbers;
  } cases[] = {{30, false, "3 / 20 XP"}, {300, true, "33 / 20 XP"}};
  for (const auto& [trophies, levelsUp, numbers] : cases) {
    SCOPED_TRACE(numbers);
    Race(2, trophies, {});
    ASSERT_TRUE(Results());
    const RaceResultsUI& view = *Results()->Object().GetComponentInChildren<RaceResultsUI>();
    EXPECT_EQ(view.driverXPProgressText->PlainText(), numbers);
    EXPECT_EQ(view.driverXPText->PlainText().find("LEVEL UP!") != std::string::npos, levelsUp);
    EXPECT_EQ(view.driverXPProgress->currentProgress == 1, levelsUp);
    // The experience has to be banked before the next round, or that one would not start from 3.
    Races().CollectRaceResults();
    LetPopupsSettle();
  }
}

TEST_F(RaceRewardsTest, TheSalesMeterTheBoostersAndTheRaceManagerRaiseTheRacingPoints) {
  GarageController& garage = *GarageController::instance;
  // Half a sales meter triples the points (7 to 21), a full one makes them five times as many (3
  // to 15), and the race manager doubles that to 30.
  const struct {
    int sales;
    int trophies;
    int sponsorLevel;
    int fanClubLevel;
    bool raceManager;
    double points;
    int customers;
  } cases[] = {
      {garage.extraRPMax / 2, 7, 0, 0, false, 21, 10},
      {garage.extraRPMax, 3, 0, 0, false, 15, 10},
      {garage.extraRPMax, 3, 0, 0, true, 30, 10},
      // A sponsor deal of 0.25 turns 10 points into 12, and a fan club of 0.5 brings 15 customers.
      {0, 10, 5, 5, false, 12, 15},
  };
  for (const auto& [sales, trophies, sponsor, fans, manager, points, customers] : cases) {
    SCOPED_TRACE(fmt::format("{} trophies at {} sales", trophies, sales));
    // Boosters and manager outlive a round, so every round sets them all, zeros included.
    GarageController::GetPermaBooster(PermaBoosterType::RacingPointsIncome).SetLevel(sponsor);
    GarageController::GetPermaBooster(PermaBoosterType::CustomersPerRace).SetLevel(fans);
    SaveStore().SetDataBool(DataType::RaceManagerActive, manager, kGlobal);
    garage.extraRPValue = sales;
    Race(2, trophies, {});
    EXPECT_DOUBLE_EQ(Races().racingPointsReward, points);
    EXPECT_EQ(Races().customerReward, customers);
    Races().CollectRaceResults();
    LetPopupsSettle();
  }
}

TEST_F(RaceRewardsTest, GemsTripleTheRaceAndTheCustomersToMatch) {
  ThePlayer().SetCurrency(CurrencyType::Gems, 100);
  Race(4, 20, {kCash});
  const double cash = Balance(CurrencyType::Cash);
  const double worth = Races().cashReward;
  const int xpBefore = DriverXP();
  Results()->Object().GetComponentInChildren<RaceResultsUI>()->CollectWithGems();

  // Tripling costs 30 gems and turns 20 points into 60.
  EXPECT_DOUBLE_EQ(Balance(CurrencyType::Gems), 70);
  EXPECT_DOUBLE_EQ(Balance(CurrencyType::RacingPoints), 60);
  EXPECT_NEAR(Balance(CurrencyType::Cash) - cash, 3 * worth, 1e-6);
  EXPECT_DOUBLE_EQ(Races().GetAccumulatedRacingPoints(), 60);
  // Experience comes from the race's own points, unmultiplied.
  EXPECT_EQ(DriverXP(), xpBefore + 2);
  EXPECT_EQ(CarStat("RacesWon"), 0);

  // The city sent ten customers; the gems add twenty more.
  const size_t before = FindComponents<Customer>().size();
  // Customers arrive over time, so the count needs these seconds to catch up.
  RunFor(10);
  EXPECT_GE(FindComponents<Customer>().size(), before + 20);
  // The race is already settled, so a plain collect afterwards moves neither gems nor points.
  Races().CollectRaceResults();
  EXPECT_DOUBLE_EQ(Balance(CurrencyType::Gems), 70);
  EXPECT_DOUBLE_EQ(Balance(CurrencyType::RacingPoints), 60);
}

TEST_F(RaceRewardsTest, AVideoDoublesTheRaceAndNothingElsePaysWhileItPlays) {
  ThePlayer().SetCurrency(CurrencyType::Gems, 100);
  Race(1, 17, {kCash});
  RunFor(3);
  const double cash = Balance(CurrencyType::Cash);
  const double worth = Races().cashReward;
  Results()->button1->Click();
  RunFrames(2);
  ASSERT_TRUE(FindComponent<TestVideoCard>());
  // While the video is up, both other ways to collect are tried; no points are paid and no gems
  // are taken.
  Results()->button2->Click();
  Results()->Object().GetComponentInChildren<RaceResultsUI>()->CollectWithGems();
  EXPECT_DOUBLE_EQ(Balance(CurrencyType::RacingPoints), 0);
  EXPECT_DOUBLE_EQ(Balance(CurrencyType::Gems), 100);

  // By now the video has run to its end, and 17 points have become 34.
  RunFor(3.5);
  EXPECT_DOUBLE_EQ(Balance(CurrencyType::RacingPoints), 34);
  EXPECT_NEAR(Balance(CurrencyType::Cash) - cash, 2 * worth, 1e-6);
  LetPopupsSettle();
  EXPECT_FALSE(Results());
}

TEST_F(RaceRewardsTest, AVideoClosedEarlyOrMissingPaysTheRaceOncePlain) {
  Race(2, 10, {});
  RunFor(3);
  Results()->button1->Click();
  RunFrames(2);
  // The video at hand was loaded already; the one asked for when it closes is not to be had.
  faults.adLoad = true;
  FindComponent<TestVideoCard>()->Close();
  RunFor(1);
  EXPECT_DOUBLE_EQ(Balance(CurrencyType::RacingPoints), 10);

  // With no video to give, the wait ends after ten seconds.
  Race(2, 10, {});
  RunFor(3);
  Results()->button1->Click();
  // Nine seconds in, the balance still holds the first race's 10 points. Two seconds later the
  // wait is over and the second race adds its own 10, undoubled.
  RunFor(9);
  EXPECT_DOUBLE_EQ(Balance(CurrencyType::RacingPoints), 10);
  RunFor(2);
  EXPECT_DOUBLE_EQ(Balance(CurrencyType::RacingPoints), 20);
}

TEST_F(RaceRewardsTest, ANewRaceForgetsTheLastOne) {
  // Leftovers are planted directly, so that the reset is seen to be the work of StartRace.
  Races().lastRacePosition = 1;
  Races().lastRaceTime = 50;
  Races().racingRewards = {kCash};
  Flow().acquiredRacingPoints = 9;
  Races().StartRace(SunnyHills());
  // A place or time of -1 means that there is no result.
  EXPECT_EQ(Races().lastRacePosition, -1);
  EXPECT_EQ(Races().lastRaceTime, -1);
  EXPECT_TRUE(Races().racingRewards.empty());
  EXPECT_EQ(Flow().acquiredRacingPoints, 0);
  EXPECT_EQ(net::Network::Mode(), net::NetworkMode::Local);
  FinishLoading();

  // Left before the finish: no place, no win, but the race is still paid.
  Flow().LoadLastCity();
  FinishLoading();
  EXPECT_EQ(CarStat("RacesDriven"), 1);
  EXPECT_EQ(CarStat("RacesWon"), 0);
  EXPECT_TRUE(Results());
}

TEST_F(RaceRewardsTest, TheExitButtonLeavesARaceThatPaysNothing) {
  const double points = Balance(CurrencyType::RacingPoints);
  const double cash = Balance(CurrencyType::Cash);
  // Taken before the race, since the count runs on and just the difference matters.
  const int sent = GarageController::instance->customersSent;
  Races().StartRace(SunnyHills());
  FinishLoading();
  Races().AddCollectedReward(kCash);
  Flow().acquiredRacingPoints = 12;
  const Ref<RacingGameMode> mode = FindComponent<RacingGameMode>();
  ASSERT_TRUE(mode);
  // Quitting, unlike going back through LoadLastCity, throws away the pickup and the 12 points set
  // above.
  mode->QuitRace();
  FinishLoading();
  LetPopupsSettle();
  // Gives customers time to be sent, so that an unchanged count means something.
  RunFor(5);

  ASSERT_FALSE(Flow().IsRacing());
  EXPECT_FALSE(Results());
  EXPECT_DOUBLE_EQ(Balance(CurrencyType::RacingPoints), points);
  EXPECT_DOUBLE_EQ(Balance(CurrencyType::Cash), cash);
  EXPECT_EQ(GarageController::instance->customersSent, sent);
  EXPECT_EQ(CarStat("RacesDriven"), 0);
  EXPECT_TRUE(Races().racingRewards.empty());
  EXPECT_EQ(Flow().acquiredRacingPoints, 0);

  // The next race, finished, pays as any other.
  Race(3, 4, {});
  EXPECT_TRUE(Results());
  EXPECT_DOUBLE_EQ(Races().racingPointsReward, 4);
}

TEST_F(RaceRewardsTest, ARaceWithoutItsTrackStartsNothingAndForgetsNothing) {
  // An asset made in memory, whose scene name matches no track.
  const auto nowhere = engine::CreateAsset<RaceData>();
  nowhere->id = "nowhere";
  nowhere->scenename = "Racing_Nowhere";
  Races().lastRacePosition = 2;
  Races().StartRace(nowhere);
  RunFor(1);
  EXPECT_FALSE(Flow().IsRacing());
  // The refusal comes before the reset, so the last result survives.
  EXPECT_EQ(Races().lastRacePosition, 2);
  EXPECT_FALSE(Races().GetCurrentRace());
  EXPECT_THAT(TakeEngineErrors(),
              testing::ElementsAre("The race nowhere has no track named Racing_Nowhere"));
}

TEST_F(RaceRewardsTest, TheTrackCountersStartFromNothingAndTheStampIsWrittenOnce) {
  // Nothing picked up: the track is still whole, and its refill waits for nothing.
  Race(2, 0, {});
  EXPECT_EQ(Saved("RaceRewards-CollectedTime-sunny_hills"), "absent");
  Results()->button2->Click();

  // Lets the clock move on, so that a stamp written a second time would differ from the first.
  RunFor(5);
  Race(2, 0, {kCash});
  const std::string stamp = Saved("RaceRewards-CollectedTime-sunny_hills");
  EXPECT_NE(stamp, "0");
  EXPECT_EQ(Saved("RaceRewards-CollectedCash-sunny_hills"), "1");
  // The first pickup of either kind writes both counters, so this one reads 0 and no longer
  // absent.
  EXPECT_EQ(Saved("RaceRewards-CollectedLeaguePoints-sunny_hills"), "0");
  Results()->button2->Click();

  RunFor(5);
  Race(2, 0, {kCash, kLeaguePoints});
  EXPECT_EQ(Saved("RaceRewards-CollectedTime-sunny_hills"), stamp);
  EXPECT_EQ(Saved("RaceRewards-CollectedCash-sunny_hills"), "2");
  EXPECT_EQ(Saved("RaceRewards-CollectedLeaguePoints-sunny_hills"), "1");
}

TEST_F(RaceRewardsTest, TheMeterAddsToWhatIsSavedAndClaimsEachThirdOnce) {
  // Written straight to the save, so the 99 points must be added to the stored value and not to
  // one held in memory.
  SaveStore().SetData("RaceRewards-PointsAccumulated", "3900", kGlobal);
  Races().AddAccumulatedRacingPoints(99);
  EXPECT_EQ(Saved("RaceRewards-PointsAccumulated"), "3999");

  const double hour = EconomyController::instance->GetOfflineProfits(3600);
  EXPECT_TRUE(Races().IsRacingPointRewardAvailable());
  const double cash = Balance(CurrencyType::Cash);
  // The first third pays an hour of offline profits. At 3999 points the second is one point short,
  // so nothing more can be claimed until the total reaches 4000.
  Races().ClaimRacingPointReward(1);
  EXPECT_NEAR(Balance(CurrencyType::Cash) - cash, hour, 1e-6);
  EXPECT_FALSE(Races().IsRacingPointRewardAvailable());
  Races().AddAccumulatedRacingPoints(1);
  EXPECT_TRUE(Races().IsRacingPointRewardAvailable());

  // The argument does not pick the third: calls with 1, 3 and 1 claim the three in turn. The time
  // stamp stays absent until the last of them is claimed.
  Races().ClaimRacingPointReward(3);
  EXPECT_EQ(Saved("RaceRewards-CollectedTime-Global"), "absent");
  Races().AddAccumulatedRacingPoints(2000);
  Races().ClaimRacingPointReward(1);
  EXPECT_EQ(Saved("RaceRewards-Claimed"), "3");
  EXPECT_EQ(Saved("RaceRewards-CollectedTime-Global"),
            ToText(engine::WallClock::Get().UnixSeconds()));
  EXPECT_FALSE(Races().IsRacingPointRewardAvailable());

  Races().ResetRaceRewardProgress();
  EXPECT_EQ(Races().ClaimedRacingPointRewards(), 0);
  EXPECT_FALSE(Races().IsRacingPointRewardAvailable());
  // A restart reads the save again, which shows that the reset was stored and not just applied in
  // memory.
  RestartIntoCity();
  EXPECT_EQ(Races().ClaimedRacingPointRewards(), 0);
  EXPECT_DOUBLE_EQ(Races().GetAccumulatedRacingPoints(), 0);
}

}  // namespace
}  // namespace game
