/*
 * Exercises the garage, where the player spends cash, gems and racing points, collects boosts and
 * gets advice. Shop upgrades act on the shop selected last, so tests open and touch a shop first.
 * Several tests go into a race and back, because the meter and the customers must survive the
 * change of scene.
 */
#include "tycoon/garage/garage_controller.h"

#include "engine/ui/graphics/text.h"
#include "support/city_test.h"
#include "tycoon/departments/garage_data.h"
#include "tycoon/economy/economy_controller.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/popups/ui_popup.h"

namespace game {
namespace {

class GarageTest : public test::CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    StopArrivals();
  }

  static GarageController& Garage() { return *GarageController::instance; }
  static double Balance(CurrencyType type) { return ThePlayer().GetCurrency(type); }
  static size_t CustomerCount() { return FindComponents<Customer>().size(); }

  // The first call opens the shop, and the touch then selects it for the garage's upgrade methods,
  // which take no shop. Popups are dismissed so that none is in the way of what follows.
  DepartmentRef OpenAndSelect(DepartmentType type) {
    const DepartmentRef shop = OpenDepartment(type);
    shop->Touched();
    Ui().DismissAll();
    return shop;
  }
};

TEST_F(GarageTest, EachUpgradeCostsExactlyItsPrice) {
  const DepartmentRef shop = OpenAndSelect(DepartmentType::Tires);
  // The price is copied before anything is bought, whereas the level is a reference and shows the
  // effect of each purchase.
  const struct {
    double price;
    std::function<void()> buy;
    const int& level;
  } upgrades[] = {
      {shop->upgradeProductValueCost, [] { Garage().UpgradeProductValue(); },
       shop->productQualityLevel},
      {shop->upgradeEmployeeTrainingLevelCost, [] { Garage().UpgradeEmployeeLevel(); },
       shop->employeeTrainingLevel},
      {shop->upgradeEmployeeCountCost, [] { Garage().UpgradeEmployeeCount(); },
       shop->employeeCount},
      {Manager().upgradeCost, GarageController::UpgradeManager, Manager().level},
  };
  for (const auto& [price, buy, level] : upgrades) {
    // Just under the price, neither the level nor the cash may change. The exact price then leaves
    // zero.
    SetCash(price * 0.999);
    buy();
    EXPECT_EQ(level, 1);
    EXPECT_EQ(Cash(), price * 0.999);
    SetCash(price);
    buy();
    EXPECT_EQ(level, 2);
    EXPECT_EQ(Cash(), 0);
  }

  // The loop has left two employees. The first call hires a third, and the next is refused without
  // charge, although there is cash to spare.
  SetCash(1e12);
  Garage().UpgradeEmployeeCount();
  const double left = Cash();
  Garage().UpgradeEmployeeCount();
  EXPECT_EQ(shop->employeeCount, 3);
  EXPECT_EQ(Cash(), left);
}

TEST_F(GarageTest, EachKindOfTrackUpgradeHasItsOwnPriceAndAllCountForTheTrack) {
  const float interval = City().CarSpawnInterval();
  City().SetEnabled(true);
  // The one coin over shows that exactly 1'200'000 was spent, and that a call that cannot be paid
  // takes nothing.
  SetCash(1'200'001);
  for (int i = 0; i < 3; ++i) GarageController::UpgradeTrack(DepartmentUpgradeType::CarSpawnRate);
  GarageController::UpgradeTrack(DepartmentUpgradeType::LapIncome);
  EXPECT_EQ(Cash(), 1);
  EXPECT_EQ(SaveStore().GetDataInt("TrackLevel", Flow().currentLevel), 3);
  EXPECT_FLOAT_EQ(City().CarSpawnInterval(), interval * 0.9f);
}

TEST_F(GarageTest, ACarStatRisesNoHigherThanItsShopsMilestone) {
  const DepartmentRef engines = OpenAndSelect(DepartmentType::Engines);
  const Car car(Garage().GetCarData("stinger"));
  // A refusal speaks through a character dialogue, so its absence means success. Older popups are
  // dismissed first, or an earlier refusal would count again. The dialogue stays open for the
  // caller to read.
  const auto buySpeed = [&] {
    Ui().DismissAll();
    GarageController::UpgradeCarStat(car.data, CarStatType::Speed, engines->data);
    return !Ui().IsPopupOpen(PopupType::CharacterDialogue);
  };
  // One point short of the price of 300, so this refusal is due to the points. The loop brings the
  // shop to its first milestone beforehand.
  ThePlayer().SetCurrency(CurrencyType::RacingPoints, 299);
  SetCash(1e12);
  while (engines->productQualityLevel < engines->milestones[0]) Garage().UpgradeProductValue();
  EXPECT_FALSE(car.IsUpgradeAvailable());
  EXPECT_FALSE(buySpeed());

  ThePlayer().SetCurrency(CurrencyType::RacingPoints, 1000);
  EXPECT_TRUE(car.IsUpgradeAvailable());
  EXPECT_TRUE(buySpeed());
  // 700 points are left, more than the 300 just paid, so it is the shop's milestone that holds the
  // stat back.
  EXPECT_FALSE(buySpeed());
  // The term ends in its own space, before the shop's name.
  const std::string refusal = Ui().FindPopup(PopupType::CharacterDialogue)->question->GetText();
  EXPECT_THAT(refusal, testing::EndsWith("<color=#22ffff>" + engines->data->localizedTitle.Text() +
                                         "</color>"));
  EXPECT_THAT(refusal, testing::Not(testing::HasSubstr("  ")));
  EXPECT_EQ(Balance(CurrencyType::RacingPoints), 700);
  EXPECT_EQ(SavedRecord().data["global"]["stinger-Speed"], "2");
  EXPECT_FLOAT_EQ(car.GetCarStat(CarStatType::Speed), 72);
  EXPECT_EQ(car.GetLevel(), 2);

  Car::RaiseStatCap(CarStatType::Speed, 11);
  car.SetData(CarStatType::Speed, 9);
  // Points are plentiful and the cap of 11 is above level 9, which leaves the shop's milestone as
  // the limit.
  ThePlayer().SetCurrency(CurrencyType::RacingPoints, 1e9);
  EXPECT_FALSE(buySpeed());
}

TEST_F(GarageTest, TheFifthCashBoostAddsGemsAndStartsATenHourWait) {
  OpenDepartment(DepartmentType::Refueling);
  const double gems = Balance(CurrencyType::Gems);
  for (int i = 0; i < 3; ++i) Garage().AddCashBoost();
  // Initializing again must bring back the three boosts already used, leaving two of five.
  Garage().Initialize();
  EXPECT_EQ(Garage().GetAdBoostsAvailable(), 2);

  for (int i = 0; i < 3; ++i) Garage().AddCashBoost();
  // Six calls were made, but the sixth finds no boost left, so five pay out. The gems come once,
  // with the fifth.
  EXPECT_NEAR(Cash(), 5 * 12 * EconomyController::instance->GetCurrentTotalProfits(), 0.01);
  EXPECT_EQ(Balance(CurrencyType::Gems), gems + 30);
  EXPECT_NE(SavedRecord().data["global"]["AdBooster-CashRewardClaimedTicks"], "");

  // The two seconds let the controller notice the new time. They do not fill the missing tenth of
  // an hour.
  clock.Advance(TimeSpan::FromHours(9.9));
  RunFor(2);
  EXPECT_EQ(Garage().GetAdBoostsAvailable(), 0);
  clock.Advance(TimeSpan::FromHours(0.1));
  RunFor(2);
  EXPECT_EQ(Garage().GetAdBoostsAvailable(), 5);
}

TEST_F(GarageTest, SalesFillTheMeterAndEachReturnToTheCityTakesHalfOfIt) {
  const DepartmentRef shop = OpenDepartment(DepartmentType::Refueling);
  // The sales add up to 14, 15, 29 and 39, so the multiplier steps from 1 to 3 at the fifteenth.
  for (const auto& [sales, multiplier] : {std::pair{14, 1}, {1, 3}, {14, 3}, {10, 5}}) {
    for (int i = 0; i < sales; ++i) shop->Sell(CustomerType::Normal);
    EXPECT_EQ(Garage().GetExtraRPMultiplier(), multiplier);
  }
  Flow().LoadRacing("Empty");
  FinishLoading();
  // The meter stops at 30 although 39 sales were made, and going to the race takes nothing from
  // it. The return halves it.
  EXPECT_EQ(Garage().extraRPValue, 30);
  Flow().LoadLastCity();
  FinishLoading();
  EXPECT_EQ(Garage().extraRPValue, 15);
}

TEST_F(GarageTest, CustomersAreStillThereAfterARace) {
  OpenDepartment(DepartmentType::Refueling);
  Garage().SpawnCustomers(5);
  RunFor(0.7);
  // Customers come one after another, so three of the five are there by now. The next two seconds
  // bring the rest.
  EXPECT_EQ(CustomerCount(), 3);
  RunFor(2);

  Flow().LoadRacing("Empty");
  Garage().SpawnCustomers(1);
  FinishLoading();
  Flow().LoadLastCity();
  FinishLoading();
  RunFor(0.1);
  // With the first of the ten that every race sends.
  EXPECT_EQ(CustomerCount(), 6);
  // The garage's own list must match the customers found in the scene, with no leftovers from
  // before the race.
  EXPECT_EQ(Garage().customers.size(), 6);
}

TEST_F(GarageTest, TheManagerAdvisesOnlyASeasonedPlayerAndNotTwiceInARow) {
  UpgradeProduct(OpenDepartment(DepartmentType::Refueling), 50);
  const auto advises = [] {
    Ui().DismissAll();
    Garage().SayGarageStatusAdvice();
    return Ui().IsPopupOpen(PopupType::CharacterDialogue);
  };
  RunFor(31);
  EXPECT_FALSE(advises());
  // Nothing but the phase changes between the two calls, so it alone decides the first refusal.
  // The last refusal comes from the advice just given.
  ThePlayer().GetPlayer().phase = 41;
  EXPECT_TRUE(advises());
  EXPECT_FALSE(advises());
}

}  // namespace
}  // namespace game
