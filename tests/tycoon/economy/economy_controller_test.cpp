/*
 * Checks the city's total profits, which are bounded both by what the shops sell and by what the
 * manager can carry. Opening or upgrading something changes one side, and the controller's stored
 * results are compared with figures worked out from the shops and the formulas. The last test
 * follows the total through a race and back.
 */
#include "tycoon/economy/economy_controller.h"

#include "support/city_test.h"
#include "tycoon/economy/economy.h"

namespace game {
namespace {

class ProfitsTest : public test::CityTest {
 protected:
  static EconomyController& Profits() { return *EconomyController::instance; }
};

TEST_F(ProfitsTest, TheyAreTheLesserOfWhatIsSoldAndWhatIsCarried) {
  EXPECT_EQ(Profits().GetCurrentTotalProfits(), 0);
  // With no shop open the demand is zero, and the balance of carried to demanded is infinite
  // instead of undefined.
  EXPECT_TRUE(std::isinf(Profits().economyBalance));

  const DepartmentRef shop = OpenDepartment(DepartmentType::Refueling);
  UpgradeProduct(shop, 20);
  const double demand = shop->productValue * shop->customersServed;
  const double carried = Economy::GetManagerCapacity(1, 1) * 15;
  EXPECT_DOUBLE_EQ(Profits().GetCurrentTotalProfits(), carried);
  // A balance below 1 means that the manager is the bottleneck, which the flag repeats.
  EXPECT_FLOAT_EQ(Profits().economyBalance, carried / demand);
  EXPECT_TRUE(Profits().limitedByManager);

  UpgradeManager(100);
  EXPECT_DOUBLE_EQ(Profits().GetCurrentTotalProfits(), demand);
  EXPECT_FALSE(Profits().limitedByManager);
}

TEST_F(ProfitsTest, ABoughtShopCountsAtOnce) {
  UpgradeProduct(OpenDepartment(DepartmentType::Refueling), 20);
  const double oneShop = Profits().GetCurrentTotalProfits();
  int announced = 0;
  // Subscribed after the first shop and its upgrades, so the count covers the opening of Tires
  // alone.
  const Subscription upgrades = EconomyController::OnUpgradeEvent.Subscribe([&] { ++announced; });

  OpenDepartment(DepartmentType::Tires);
  const double twoShops = Profits().GetCurrentTotalProfits();
  EXPECT_NE(twoShops, oneShop);
  EXPECT_DOUBLE_EQ(twoShops, Profits().CalculateTotalProfits());
  EXPECT_EQ(announced, 1);
}

TEST_F(ProfitsTest, ACityWhoseShopsAreStillLoadingHasTheProfitsThatItWasLeftWith) {
  UpgradeProduct(OpenDepartment(DepartmentType::Refueling), 5);
  const double before = Profits().GetCurrentTotalProfits();
  Flow().LoadRacing("Empty");
  FinishLoading();
  EXPECT_EQ(Profits().GetCurrentTotalProfits(), 0);

  // It subscribes before the shops do, so it asks when a race is settled.
  double whileLoading = 0;
  const Subscription early = GameController::OnLevelLoaded.Subscribe(
      [&] { whileLoading = Profits().GetCurrentTotalProfits(); });
  // The hour passes while the race is on, so a wrong count of it as absence would bring up the
  // popup checked below.
  clock.Advance(TimeSpan::FromHours(1));
  Flow().LoadLastCity();
  FinishLoading();
  EXPECT_EQ(whileLoading, before);

  RunFor(1);
  EXPECT_FALSE(Ui().IsPopupOpen(PopupType::IdleCoins)) << "racing is not time away";
}

}  // namespace
}  // namespace game
