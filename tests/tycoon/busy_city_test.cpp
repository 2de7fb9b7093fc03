#include <map>

#include "support/track_test.h"
#include "tycoon/track_cars/car_waypoint.h"
#include "tycoon/track_cars/racing_finish.h"

namespace game {
namespace {

/// Watches a city in which every shop is open and upgraded.
class BusyCityTest : public test::TrackTest {
 protected:
  void SetUp() override {
    TrackTest::SetUp();
    OpenAllDepartments();
    for (const DepartmentRef& shop : City().GetDepartments()) {
      UpgradeProduct(shop, 50);
      // Queues both overflow and run dry: shops have one, two and three desks in turn.
      for (int hires = static_cast<int>(shop->type) % 3; hires > 0; --hires) {
        shop->UpgradeEmployeeCount();
      }
    }
    UpgradeManager(300);
    Pump(0).Unlock();
  }

  /// Fails for anybody whose state has not changed in four minutes. Whoever looks up first takes a
  /// gap in a queue, so the unlucky wait for a good while.
  void RunWatched(int minutes) {
    for (int second = 0; second < minutes * 60 && !HasFailure(); ++second) {
      RunFor(1);
      Watch("the manager", EnumName(Manager().state));
      for (const Ref<Customer>& customer : Customers()) {
        Watch(customer->id, EnumName(customer->state));
      }
      for (const CarRef& car : TrackCars()) {
        if (car->IsRacing()) Watch(car);
      }
    }
  }

  static std::vector<Ref<Customer>> Customers() {
    auto customers = City().customerContainer->GetComponentsInChildren<Customer>();
    std::erase_if(customers, [](const Ref<Customer>& one) { return one->id.empty(); });
    return customers;
  }

  static int ObjectCount() {
    int count = 0;
    Scenes::VisitUntil(Inactive::Include, [&](SceneObject&) { return ++count < 0; });
    return count;
  }

 private:
  static constexpr double kPatience = 240;

  struct Sighting {
    std::string state;
    double since = 0;
  };

  void Watch(const std::string& who, std::string_view state) {
    Sighting& last = sightings[who];
    if (last.state != state) last = {std::string(state), Time::Now()};
    EXPECT_LT(Time::Now() - last.since, kPatience) << who << " is stuck at " << state;
  }

  void Watch(const CarRef& car) {
    const size_t number =
        carNumbers.try_emplace(car->GetEntityId(), carNumbers.size()).first->second;
    Watch(fmt::format("car {}", number), car->CurrentWaypoint()->Object().Path());
  }

  std::map<std::string, Sighting> sightings;
  std::map<engine::EntityId, size_t> carNumbers;
};

TEST_F(BusyCityTest, InTwoHoursNobodyGetsStuckAndNothingPilesUp) {
  RunWatched(10);
  const int settledCount = ObjectCount();
  const double settledCash = Cash();
  RunWatched(110);
  EXPECT_LT(ObjectCount(), settledCount * 1.15);
  EXPECT_GT(Cash(), settledCash * 2);

  EXPECT_GT(CityStat(LevelStatSubStatId::CarsRefueled), 300);
  EXPECT_GT(City().racingFinish->CashStored(), 0);
  for (const DepartmentRef& shop : City().GetDepartments()) {
    const std::string_view group = EnumName(Department::GetStatId(shop->type));
    EXPECT_GT(CityStat(DepartmentStatSubStatId::CarsRepaired, group), 15) << group;
  }
}

TEST_F(BusyCityTest, EverySaleIsInACashierTheCargoOrTheWalletAlsoAfterARestart) {
  // A sale is the only thing that raises a cashier.
  double sold = 0;
  std::map<DepartmentType, double> cashiers;
  const auto countSales = [&](int seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      RunFrames();
      for (const DepartmentRef& shop : City().GetDepartments()) {
        sold += std::max(0.0, shop->cashier - std::exchange(cashiers[shop->type], shop->cashier));
      }
    }
  };

  for (const int seconds : {100, 65, 80}) {
    // A repair would pay cash that is no sale.
    for (const DepartmentRef& shop : City().GetDepartments()) shop->repairStationEmpty = false;
    countSales(seconds);
    RestartIntoCity();
    EXPECT_NEAR(CashEverywhere(), sold, sold * 1e-12);
  }
  EXPECT_GT(Cash(), 0);
}

}  // namespace
}  // namespace game
