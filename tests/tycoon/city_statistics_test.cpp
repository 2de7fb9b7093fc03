/*
 * Performs one player action for each parameter and compares a single statistic before and after
 * it. A row names the statistic by its key below either the city's or the first car's own
 * statistics, and says by how much it must grow. Only the difference is checked, so amounts left
 * over from the setup do not matter.
 */
#include <functional>
#include <string>
#include <vector>

#include "framework/statistics/stats_manager.h"
#include "support/city_test.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon/gas_station/gas_pump.h"
#include "tycoon/gas_station/gas_station.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/cars/driver.h"

namespace game {
namespace {

// Declared ahead because the rows hold functions on the fixture, which in turn is parameterized
// with the rows.
class CityStatisticsTest;

/// What the player does in the city, and the statistic that it counts once.
struct CountedAction {
  std::string name;
  /// The key below the city's level statistics, or below the first car's for a car statistic.
  std::string key;
  bool ofCar = false;
  std::function<void(CityStatisticsTest&)> act;
  // Most rows count an event and keep the 1, while the two cash rows expect the sum that was added
  // or spent, 250 or 40.
  float counted = 1;
};

class CityStatisticsTest : public test::CityTest,
                           public testing::WithParamInterface<CountedAction> {
 public:
  static Ref<CarData> FirstCar() { return GarageController::instance->playerCarsData[0]; }
  static Ref<Department> Oil() { return Shop(DepartmentType::Refueling); }
  static PlayerController& Player() { return ThePlayer(); }
  static const std::vector<Ref<GasPump>>& Pumps() { return City().gasStation->gasPumps; }
  using CityTest::UpgradeFirstCarAcceleration;
  using CityTest::UpgradeProduct;

 protected:
  static Stat& Statistic(const CountedAction& action) {
    // The owner's name is joined to the key with a hyphen. The key may hold further hyphens:
    // "OilDepartmentStats-ProductValue" leads through the oil shop's group to its statistic.
    const std::string owner = action.ofCar ? std::string(EnumName(FirstCar()->statId))
                                           : std::string(EnumName(City().levelStatId));
    Stat* found = StatsManager::instance->playerStats.Find(owner + "-" + action.key);
    EXPECT_NE(found, nullptr) << action.key;
    return *found;
  }
};

TEST_P(CityStatisticsTest, EachActionCountsItsStatisticOnce) {
  const CountedAction& action = GetParam();
  StopArrivals();
  SetCash(1e9);
  // Copies the amount, because the function returns a reference to the live statistic, which the
  // action changes. Taken after the cash is set, so that whatever this adds to the cash statistics
  // stays out of the difference.
  const float before = Statistic(action).amount;
  action.act(*this);
  EXPECT_FLOAT_EQ(Statistic(action).amount - before, action.counted);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, CityStatisticsTest,
    testing::Values(
        CountedAction{"ProductUpgrade", "OilDepartmentStats-ProductValue", false,
                      [](auto& city) { city.Oil()->UpgradeProductValue(); }},
        CountedAction{"Training", "OilDepartmentStats-EmployeeSpeedUpgrades", false,
                      [](auto& city) { city.Oil()->UpgradeEmployeeLevel(); }},
        CountedAction{"Hiring", "OilDepartmentStats-EmployeesHired", false,
                      [](auto& city) { city.Oil()->UpgradeEmployeeCount(); }},
        CountedAction{"GasPump", "GasPumpsUnlocked", false,
                      [](auto& city) {
                        for (const Ref<GasPump>& pump : city.Pumps()) {
                          // Stops at the first locked pump, as touching a second one could count
                          // the statistic twice.
                          if (!pump->IsUnlocked()) return pump->Touched();
                        }
                        ADD_FAILURE() << "every pump is open";
                      }},
        CountedAction{"CashAdded", "CashEarned", false,
                      [](auto& city) { city.Player().AddCurrency(CurrencyType::Cash, 250); }, 250},
        CountedAction{"CashSpent", "CashSpent", false,
                      [](auto& city) { city.Player().UseCurrency(CurrencyType::Cash, 40); }, 40},
        CountedAction{"CarStat", "UpgradesBought", true,
                      [](auto& city) { city.UpgradeFirstCarAcceleration(); }},
        CountedAction{"DriverSkill", "DriverUpgrades", true,
                      [](auto& city) {
                        const Ref<DriverData> data = city.FirstCar()->driver;
                        Driver(data).AddXP(50);
                        // A second Driver on the same data: the experience was added through a
                        // temporary one, so it has to reach this upgrade by way of the shared
                        // data.
                        Driver driver(data);
                        driver.skills[0].Upgrade();
                      }}),
    [](const testing::TestParamInfo<CountedAction>& info) { return info.param.name; });

}  // namespace
}  // namespace game
