/*
 * Follows the manager on his rounds, in which he collects from the shops in order and brings the
 * cash to the checkout. Arrivals are stopped, so the shops hold what the tests put there.
 */
#include "support/city_test.h"

namespace game {
namespace {

using enum DepartmentType;

class ManagerTest : public test::CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    StopArrivals();
  }

  void AwaitDelivery() {
    // The cash is captured at the call, so the wait ends with the next payment.
    RunUntil([before = Cash()] { return Cash() > before; });
  }
};

TEST_F(ManagerTest, HeFillsUpShopByShopAndLeavesWhatHeCannotCarry) {
  Manager().cargoMax = 100;
  OpenDepartment(Refueling)->SetCash(30);
  OpenDepartment(Tires)->SetCash(50);
  OpenDepartment(Engines)->SetCash(40);
  OpenDepartment(Steering)->SetCash(10);
  AwaitDelivery();
  EXPECT_EQ(Cash(), 100);
  // 30 and 50 leave room for 20 of the 40, and Steering is not touched. The second round brings
  // the remaining 20 + 10.
  EXPECT_EQ(Shop(Engines)->cashier, 20);
  EXPECT_EQ(Shop(Steering)->cashier, 10);
  EXPECT_LT(Distance(Manager().Object().Position(), City().GetCheckoutDropoff()->Position()), 1);

  AwaitDelivery();
  EXPECT_EQ(Cash(), 130);
}

TEST_F(ManagerTest, HeTurnsBackAtTheFirstClosedShop) {
  OpenDepartment(Refueling)->SetCash(1);
  OpenDepartment(Engines)->SetCash(1);
  RunFor(60);
  EXPECT_EQ(Cash(), 1);
  EXPECT_EQ(Shop(Engines)->cashier, 1);
}

TEST_F(ManagerTest, ARestartNeitherLosesWhatHeCarriesNorPaysItTwice) {
  UpgradeManager(10);
  const double capacity = Manager().cargoMax;
  OpenDepartment(Refueling)->SetCash(100);
  RunUntil([] { return Manager().cargo > 0; });

  RestartIntoCity();
  // The restart brings arrivals back, and their purchases would upset the total of 100.
  StopArrivals();
  EXPECT_EQ(Manager().level, 10);
  EXPECT_EQ(Manager().cargo, capacity);
  EXPECT_DOUBLE_EQ(CashEverywhere(), 100);

  AwaitDelivery();
  RestartIntoCity();
  EXPECT_EQ(Manager().cargo, 0);
  EXPECT_EQ(Cash(), capacity);
  EXPECT_DOUBLE_EQ(CashEverywhere(), 100);
}

}  // namespace
}  // namespace game
