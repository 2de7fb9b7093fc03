/*
 * Checks what the cities' content must provide and what runs on top of it: shops, staff, boosters
 * and cars, the camera that follows customers and cars, and the places that the navigation mesh
 * connects. FirstCityTest works in the city that the base fixture loads, while CityGroundTest
 * travels to the scene named by its parameter. Both stop arrivals, so customers and cars come only
 * when a test asks for them. The parameters come from kEveryCity, and a test of its own compares
 * that list with the city assets.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/camera/touch_camera.h"
#include "engine/content/load.h"
#include "engine/render/camera.h"
#include "online/items/vehicle_definition.h"
#include "support/city_test.h"
#include "tycoon/boosters/perma_booster_data.h"
#include "tycoon/camera/camera_control.h"
#include "tycoon/departments/garage_data.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon/gas_station/gas_pump.h"
#include "tycoon/gas_station/gas_station.h"
#include "tycoon/level/unit.h"
#include "tycoon/staff/minion_data.h"
#include "tycoon/staff/supervisor.h"
#include "tycoon/track_cars/car_waypoint.h"
#include "tycoon/track_cars/city_car_race.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/cars/driver_data.h"
#include "tycoon_ui/cars/driver_skill_data.h"
#include "tycoon_ui/leagues/city_data.h"

namespace game {
namespace {

class FirstCityTest : public test::CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    // The tests below rely on this: one takes any customer it finds as the result of its tap, and
    // another expects exactly two cars.
    StopArrivals();
  }

  static CameraControl& Rig() { return *CameraControl::instance; }
  static bool PlayerHasTheCamera() {
    return Camera::Main()->GetComponent<engine::TouchCamera>()->IsEnabled();
  }
  // Measured from the rig and not from its camera, which stands well away from the point that it
  // looks at.
  static float RigDistanceTo(const Component& target) {
    return Distance(Rig().Object().Position(), target.Object().Position());
  }
  static Vec3 Arrivals() { return FindObject("CustomerSpawns/Metro")->Position(); }
};

TEST_F(FirstCityTest, EachKindOfShopIsThereOnceWithWhatItsCustomersCarsAndStaffNeed) {
  // A kind on a shopping list that the city lacks ends every trip that reaches it.
  for (const DepartmentType kind :
       {DepartmentType::Refueling, DepartmentType::Tires, DepartmentType::Engines,
        DepartmentType::Steering, DepartmentType::Tuning, DepartmentType::Suspension}) {
    EXPECT_TRUE(Shop(kind)) << EnumName(kind);
  }
  ASSERT_EQ(City().GetDepartments().size(), 6u);

  // The manager's id goes in first, so a shop that reuses it fails just like two shops that share
  // one.
  std::set<std::string> records = {Manager().unit->GetId()};
  std::set<CarStatType> stats;
  for (const DepartmentRef& shop : City().GetDepartments()) {
    const std::string_view kind = EnumName(shop->type);
    EXPECT_TRUE(records.insert(shop->unit->GetId()).second) << kind << " shares a record";
    EXPECT_TRUE(stats.insert(shop->carStatType).second) << kind << " shares a car stat";
    EXPECT_NE(shop->carStatType, CarStatType::Turning) << kind;
    EXPECT_EQ(shop->desks.size(), 3u) << kind;
    // Nine reach the top car stat level; a twelfth milestone overflows its factor.
    EXPECT_GE(shop->milestones.size(), 9u) << kind;
    EXPECT_LE(shop->milestones.size(), 11u) << kind;
    EXPECT_TRUE(std::ranges::is_sorted(shop->milestones)) << kind;

    // Sets drop duplicates: ids 1, 2, 3, 4, 4 would leave four entries and fail the comparison
    // with 1 to 5.
    std::set<int> minionIds;
    std::set<MiniMechanicType> minionTypes;
    for (const Ref<MinionData>& minion : shop->data->minions) {
      minionIds.insert(minion->id);
      minionTypes.insert(minion->type);
    }
    EXPECT_EQ(minionIds, (std::set{1, 2, 3, 4, 5})) << kind;
    EXPECT_EQ(minionTypes.size(), 5u) << kind;
  }
  EXPECT_TRUE(std::ranges::is_sorted(Manager().milestones));
  EXPECT_LE(Manager().milestones.size(), 11u);

  for (const SupervisorType type : EnumValues<SupervisorType>()) {
    EXPECT_TRUE(Supervisor().LoadByType(type)) << EnumName(type);
  }
  for (const PermaBoosterType type :
       {PermaBoosterType::CashIncome, PermaBoosterType::CustomersPerRace,
        PermaBoosterType::RacingPointsIncome, PermaBoosterType::ManagerSpeed,
        PermaBoosterType::VIPCustomerChance, PermaBoosterType::ProductQuality,
        PermaBoosterType::EmployeeSpeed}) {
    const Ref<PermaBoosterData> booster = PermaBoosterData::OfType(type);
    // An assertion and not an expectation, because the next line dereferences the booster.
    ASSERT_TRUE(booster) << EnumName(type);
    EXPECT_EQ(booster->costCurrencyType, CurrencyType::PrestigePoints) << EnumName(type);
  }

  const std::vector<Ref<CarData>>& cars = GarageController::instance->playerCarsData;
  // Calling front() on an empty vector is undefined, so the test must end here if there are no
  // cars.
  ASSERT_FALSE(cars.empty());
  EXPECT_EQ(cars.front()->id, "stinger");
  for (const Ref<CarData>& car : cars) {
    EXPECT_EQ(car->vehicle->id, car->id);
    for (const Ref<DriverSkillData>& skill : car->driver->skills) {
      EXPECT_EQ(skill->baseUpgradeCost, 1) << car->driver->id << " " << EnumName(skill->type);
    }
  }
}

TEST_F(FirstCityTest, ATapOnTheMetroBringsACustomer) {
  OpenDepartment(DepartmentType::Refueling);
  ClearTheScreen();
  Drag({600, 1000}, {60, 500});
  Tap("Grounds/Arrivals");
  EXPECT_TRUE(FindComponent<Customer>());
}

TEST_F(FirstCityTest, TheCameraWaitsForACustomerFollowsHimAndReturnsWhenHeIsGone) {
  OpenDepartment(DepartmentType::Refueling);
  ClearTheScreen();
  // Following is switched on while there is nobody to follow. The player must keep the camera
  // until a customer exists, which the check after two seconds shows.
  Rig().FollowCustomer(true);
  RunFor(2);
  EXPECT_TRUE(PlayerHasTheCamera());

  const Ref<Customer> customer = SendCustomer(Arrivals());
  RunFor(5);
  EXPECT_FALSE(PlayerHasTheCamera());
  EXPECT_LT(RigDistanceTo(*customer), 5);
  EXPECT_NEAR(Camera::Main()->orthographicSize, 15, 0.5);

  customer->Object().Destroy();
  RunFor(8);
  EXPECT_TRUE(PlayerHasTheCamera());
  // The rig's distance from the origin: it must have come back there, not merely have let go of
  // the camera.
  EXPECT_LT(Length(Rig().Object().Position()), 0.11f);
}

TEST_F(FirstCityTest, TheCameraPrefersACarThatNeedsNoRepair) {
  OpenDepartment(DepartmentType::Refueling);
  City().SpawnCar();
  RunFor(5);
  City().SpawnCar();
  RunFor(1);
  const auto cars = FindObject("Cars")->GetComponentsInChildren<CityCarRace>();
  ASSERT_EQ(cars.size(), 2u);
  // Whichever car the list names first gets the accident, so the test does not depend on the order
  // in which the cars are found. The other one is then the car to prefer.
  cars[0]->CreateAccident(DepartmentType::Refueling);

  Rig().FollowCar(true);
  RunFor(3);
  EXPECT_LT(RigDistanceTo(*cars[1]), 7);
  EXPECT_FALSE(PlayerHasTheCamera());

  Rig().FollowCar(false);
  // No frame runs between the call and this check, so switching the following off must hand the
  // camera back at once, unlike the slow return after a customer is gone.
  EXPECT_TRUE(PlayerHasTheCamera());
}

TEST_F(FirstCityTest, TheKeySSavesAScreenshot) {
  PressKey(engine::Key::S);
  // A PNG file begins with the byte 0x89 followed by the letters "PNG", so the comparison skips
  // one character. For an empty string substr would throw, which also fails the test.
  EXPECT_EQ(ReadFile("screenshot.png").substr(1, 3), "PNG");
}

/// Each city on its own ground: people and cars have an island of the navigation mesh each, and
/// reach every place of their own on it.
class CityGroundTest : public test::CityTest, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    // The journey comes first, so that arrivals are stopped in the city under test and not in the
    // one that is left behind.
    GoToCity(GetParam());
    StopArrivals();
  }
};

// A new city must be added here as well as to the assets, or it gets no ground test. The names
// also become test names, so they must be unique and hold only letters, digits and underscores.
const std::vector<std::string> kEveryCity = {
    "QTV_Tycoon1v2", "QTV_Tycoon2v2", "QTV_Tycoon3v2",         "QTV_Tycoon4v2",
    "QTV_Tycoon5v2", "QTV_Tycoon6v2", "QTV_TycoonHoliday2020",
};

TEST_F(FirstCityTest, TheGroundsAreCheckedInEveryCity) {
  std::vector<std::string> scenes;
  for (const Ref<CityData>& city : engine::LoadAssets<CityData>("cities")) {
    scenes.push_back(city->sceneName);
  }
  // The order does not matter but the counts do: a city missing on either side fails, and so does
  // a scene that two cities name.
  EXPECT_THAT(scenes, testing::UnorderedElementsAreArray(kEveryCity));
}

TEST_P(CityGroundTest, PeopleAndCarsEachReachTheirOwnPlacesAndNotTheOthers) {
  // One starting point for each island: people set out from the metro and cars from the southern
  // spawn. Each place collected below is tried from both.
  const Vec3 arrivals = FindObject("CustomerSpawns/Metro")->Position();
  const Vec3 hangar = City().carSpawnSouth->Object().Position();
  std::vector<Vec3> forPeople = {FindObject("WaypointStoreExit")->Position(),
                                 FindObject("Office/Checkout")->Position()};
  std::vector<Vec3> forCars = {
      City().carExitSouth->Object().Position(), City().repairLaneEntrance->Object().Position(),
      City().repairLaneExit->Object().Position(), FindObject("Paddock/Entry")->Position()};
  for (const Ref<SceneObject>& route : City().carRoutes) {
    for (const Ref<SceneObject>& waypoint : route->Children()) {
      forCars.push_back(waypoint->Position());
    }
  }
  for (const Ref<GasPump>& pump : City().gasStation->gasPumps) {
    forCars.push_back(pump->refuelWaypoint->Object().Position());
  }
  for (const DepartmentRef& shop : City().GetDepartments()) {
    forPeople.push_back(shop->managerWaypoint->Position());
    forPeople.push_back(shop->storeEntranceWaypoint->Position());
    forPeople.push_back(shop->deskWaypoint->Position());
    forCars.push_back(shop->carServiceQueueWaypoint->Object().Position());
    forCars.push_back(shop->carServiceEntryWaypoint->Object().Position());
    forCars.push_back(shop->carServiceInsideWaypoint->Object().Position());
  }

  for (const Vec3 place : forPeople) {
    EXPECT_TRUE(CanReach(arrivals, place)) << "people: " << place.x << ", " << place.z;
    // The reverse check keeps the islands apart. If the mesh joined them at a shop's door, the
    // people's own check would still pass and only this one would fail.
    EXPECT_FALSE(CanReach(hangar, place)) << "people: " << place.x << ", " << place.z;
  }
  for (const Vec3 place : forCars) {
    EXPECT_TRUE(CanReach(hangar, place)) << "cars: " << place.x << ", " << place.z;
    EXPECT_FALSE(CanReach(arrivals, place)) << "cars: " << place.x << ", " << place.z;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryCity, CityGroundTest, testing::ValuesIn(kEveryCity),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace game
