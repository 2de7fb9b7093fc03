/*
 * Sends cars round the city's track, runs the game forward, and checks laps, fuel, speed, lap
 * cash, pumps, repairs and the civilian route. The fixture stops arrivals and clears the car
 * container first, so counts and cash come from cars that a test sends itself. A test then
 * prepares a saved level, a pump, a department or a car's own state before it runs frames. Results
 * are read from the car, the shop, the cash and the city statistics, which the helpers wrap.
 */
#include "engine/content/load.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "support/track_test.h"
#include "tycoon/economy/economy_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon/repair_bay/bonus_car_spawnpoint.h"
#include "tycoon/track_cars/car_waypoint.h"
#include "tycoon/track_cars/city_car.h"
#include "tycoon/track_cars/racing_finish.h"

namespace game {
namespace {

class TrackCarTest : public test::TrackTest {
 protected:
  void SetUp() override {
    TrackTest::SetUp();
    StopArrivals();
    // Arrivals are stopped before this, so no new car can slip in between the clearing and the
    // start of the test.
    City().cityCarContainer->DestroyChildren();
    RunFrames();
  }

  // Saves the level before raising the event, so a listener that reads the save in response finds
  // the new value.
  static void SetTrackLevel(std::string_view upgrade, int level) {
    SaveStore().SetDataInt(upgrade, level, Flow().currentLevel);
    GarageController::OnTrackUpgraded.Raise();
  }

  CarRef SendBrokenCar() {
    const CarRef car = SendCar();
    car->CreateAccident(DepartmentType::Tires);
    return car;
  }

  CarRef SendThirstyCar() {
    const CarRef car = SendCar();
    car->SetFuel(0.3f);
    return car;
  }

  static BonusCarSpawnpoint& Bay() { return *Shop(DepartmentType::Tires)->bonusCarSpawnPoint; }
  static double MinuteOfIdleCash() { return EconomyController::instance->GetOfflineProfits(60); }

  // No frame runs between the taps, so taps alone must end the repair or this loop never does. On
  // an idle bay it does nothing.
  static void RepairByHand() {
    while (Bay().IsRepairing()) Bay().Touched();
  }

  /// Runs until the car is gone, and returns the laps that it drove.
  int LapsUntilGone(const CarRef& car) {
    // The count is copied at each check while the car still exists, because the reference turns
    // false with the car and its laps can't be read afterwards.
    int laps = 0;
    RunUntil(
        [&] {
          if (car) laps = car->LapsRaced();
          return !car;
        },
        200);
    return laps;
  }
};

// The first car finds no pump unlocked by the test and goes after 3 laps. With pump 0 open, the
// second refuels at least once and gets to 5.
TEST_F(TrackCarTest, AVisitorLeavesWithAnEmptyTankOrAfterFiveLaps) {
  EXPECT_EQ(LapsUntilGone(SendCar()), 3);
  Pump(0).Unlock();
  EXPECT_EQ(LapsUntilGone(SendCar()), 5);
  EXPECT_GE(CityStat(LevelStatSubStatId::CarsRefueled), 1);
}

TEST_F(TrackCarTest, UpgradesAndTapsSetTheSpeedAndTheTank) {
  const CarRef early = SendCar();
  SetTrackLevel("TrackSpeed", 4);
  SetTrackLevel("GasConsumption", 10);
  const CarRef late = SendCar();
  EXPECT_NEAR(late->Fuel(), 75, 0.1);
  // This car was sent before the levels were saved, so its speed shows that an upgrade reaches
  // cars already driving.
  EXPECT_FLOAT_EQ(early->agent->speed, 12);

  // The boost doubles 12 to 24 and still holds after 4 s. The second tap comes then, yet at 5.1 s
  // the speed is 12 again, and the statistic counts one boost.
  early->Touched();
  RunFor(4);
  EXPECT_FLOAT_EQ(early->agent->speed, 24);
  early->Touched();
  RunFor(1.1);
  EXPECT_FLOAT_EQ(early->agent->speed, 12) << "a tap must not prolong a boost";
  EXPECT_EQ(CityStat(LevelStatSubStatId::CarsBoosted), 1);
}

TEST_F(TrackCarTest, LapsPileUpCashThatATapCollects) {
  OpenDepartment(DepartmentType::Tires);
  SetTrackLevel("LapIncome", 3);
  const CarRef car = SendCar();
  RunUntil([&] { return car->LapsRaced() == 1; });
  RacingFinish& finish = *City().racingFinish;
  const double pile = finish.CashStored();
  // An empty pile must stop the test here: the tolerance below is a share of the pile, so zero
  // would match zero and prove nothing.
  ASSERT_GT(pile, 0);
  EXPECT_NEAR(pile, MinuteOfIdleCash() * 1.3, pile * 1e-6);

  // The first tap takes the whole pile, which is why its size was copied beforehand. The second
  // finds nothing and must add neither cash nor a collection.
  finish.Touched();
  finish.Touched();
  EXPECT_DOUBLE_EQ(Cash(), pile);
  EXPECT_EQ(CityStat(LevelStatSubStatId::LapIncomeCollectionTimes), 1);
}

TEST_F(TrackCarTest, APumpIsBoughtOnceAndStaysBought) {
  SetCash(Pump(1).cost - 1);
  Pump(1).Touched();
  EXPECT_FALSE(Pump(1).IsUnlocked());

  // With a cost of 100, for example, 99 buys nothing and 200 leaves 100 after two taps, so the
  // second tap is free. The restart shows that the purchase was saved.
  SetCash(Pump(1).cost * 2);
  Pump(1).Touched();
  Pump(1).Touched();
  RestartIntoCity();
  EXPECT_DOUBLE_EQ(Cash(), Pump(1).cost);
  EXPECT_EQ(City().gasStation->GetAvailableGasPump(), City().gasStation->gasPumps[1]);
}

TEST_F(TrackCarTest, EachPumpFillsOneCarAndTheRestDriveOn) {
  for (int pump = 0; pump < 3; ++pump) Pump(pump).Unlock();
  GarageController::instance->AddBooster({.type = BoosterType::RocketFuel, .duration = 120});
  const std::vector cars{SendThirstyCar(), SendThirstyCar(), SendThirstyCar(), SendThirstyCar()};
  RunUntil([] { return CityStat(LevelStatSubStatId::CarsRefueled) == 3; });
  RunFrames(2);

  // A car that has gone counts as neither full nor fast. The booster is active for the whole city,
  // but just three cars may reach speed 20, as many as were refuelled.
  EXPECT_EQ(std::ranges::count_if(cars, [](CarRef car) { return car && car->Fuel() > 45; }), 3);
  EXPECT_EQ(std::ranges::count_if(cars, [](CarRef car) { return car && car->agent->speed == 20; }),
            3);
}

TEST_F(TrackCarTest, TwentyTapsRepairACarAndPayOnce) {
  OpenDepartment(DepartmentType::Tires);
  const CarRef car = SendBrokenCar();
  RunUntil([] { return Bay().IsRepairing(); });
  // Five idle seconds come first: if work grew without taps or minions, the 19 taps below would
  // already complete the repair.
  RunFor(5);
  for (int tap = 0; tap < 19; ++tap) Bay().Touched();
  EXPECT_TRUE(car->IsFixNeeded());

  // The twentieth tap completes the repair and the twenty-first must not pay again, so the cash
  // equals a single minute of idle income.
  Bay().Touched();
  Bay().Touched();
  RunFrames();
  EXPECT_FALSE(car->IsFixNeeded());
  EXPECT_DOUBLE_EQ(Cash(), MinuteOfIdleCash());
  RunUntil([&] { return car->LapsRaced() == 1; });
}

TEST_F(TrackCarTest, MinionsRepairWithoutTapsInEveryBay) {
  OpenAllDepartments();
  for (const DepartmentRef& shop : City().GetDepartments()) {
    shop->minionsUnlocked = 2;
    SendCar()->CreateAccident(shop->type);
  }
  const auto isRepairing = [](const DepartmentRef& shop) {
    return shop->bonusCarSpawnPoint->IsRepairing();
  };
  RunUntil([&] { return std::ranges::all_of(City().GetDepartments(), isRepairing); });
  const float before = Bay().WorkDone();
  RunFor(10);
  // Two minions over 10 s give 20 units of work, one unit per minion each second.
  EXPECT_NEAR(Bay().WorkDone() - before, 20, 0.1);
  RunUntil([] { return TrackCars().empty(); }, 120);
}

TEST_F(TrackCarTest, OneCarWaitsForTheStationUntilItsPatienceEndsAndAThirdPassesBy) {
  const DepartmentRef shop = OpenDepartment(DepartmentType::Tires);
  SendBrokenCar();
  const CarRef second = SendBrokenCar();
  const CarRef third = SendBrokenCar();
  RunUntil([&] { return second->CurrentWaypoint() == shop->carServiceQueueWaypoint; });
  RunUntil([&] { return third->LapsRaced() == 1; });
  EXPECT_TRUE(third->IsFixNeeded());
  // The third car is removed so that it can't come round again and take the waiting place, which
  // must be empty once the second gives up.
  third->Object().Destroy();

  RunUntil([&] { return second->CurrentWaypoint() == City().repairLaneExit; });
  EXPECT_TRUE(second->IsFixNeeded());
  EXPECT_TRUE(shop->queueEmpty);
}

TEST_F(TrackCarTest, ACarGivesUpItsWaitingPlaceWhereverItFindsTheStationFree) {
  const DepartmentRef shop = OpenDepartment(DepartmentType::Tires);
  SendBrokenCar();
  RunUntil([] { return Bay().IsRepairing(); });

  // The first pass frees the station while the next car is still on its way to the place it holds;
  // the second waits 14 s, until it stands there.
  for (const bool reachesWaitingPlace : {false, true}) {
    const CarRef next = SendBrokenCar();
    RunUntil([&] { return !shop->queueEmpty; });
    if (reachesWaitingPlace) RunFor(14);
    EXPECT_EQ(next->CurrentWaypoint() == shop->carServiceQueueWaypoint, reachesWaitingPlace);
    RepairByHand();
    RunUntil([&] { return Bay().IsRepairing(); });
    EXPECT_EQ(Bay().targetCar, next);
    EXPECT_TRUE(shop->queueEmpty);
    // Only the car now in the bay is kept. It occupies the station for the next pass, just as the
    // first broken car did.
    for (const CarRef& car : TrackCars()) {
      if (car != next) car->Object().Destroy();
    }
  }
}

TEST_F(TrackCarTest, ACivilianCarDrivesItsRouteOnceUnlessATapEmptiesIt) {
  const auto sendCivilian = [] {
    return Instantiate(engine::LoadTemplate("city/civilian_car"),
                       City().carSpawnSouth->GetPosition(), FromEuler(Vec3(0)))
        ->GetComponent<CityCar>();
  };
  const Ref<CityCar> passing = sendCivilian();
  const Ref<CityCar> tapped = sendCivilian();
  RunFor(2);
  // The type is set by hand so that the number of passengers is known: this one lets out three.
  tapped->type = CityCar::Type::VIP;
  tapped->Touched();
  RunFrames();
  EXPECT_FALSE(tapped);
  EXPECT_EQ(City().customerContainer->ChildCount(), 3);
  City().customerContainer->DestroyChildren();

  RunFor(15);
  EXPECT_TRUE(passing);
  RunUntil([&] { return !passing; });
}

}  // namespace
}  // namespace game
