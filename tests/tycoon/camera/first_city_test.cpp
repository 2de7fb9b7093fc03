#include "engine/camera/touch_camera.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/camera.h"
#include "support/city_test.h"
#include "tycoon/camera/camera_control.h"
#include "tycoon/track_cars/city_car_race.h"

namespace game {
namespace {

class FirstCityTest : public test::CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    StopArrivals();
  }

  static CameraControl& Rig() { return *CameraControl::instance; }
  static bool PlayerHasTheCamera() {
    return Camera::Main()->GetComponent<engine::TouchCamera>()->IsEnabled();
  }
  static float RigDistanceTo(const Component& target) {
    return Distance(Rig().Object().Position(), target.Object().Position());
  }
  static Vec3 Arrivals() { return FindObject("CustomerSpawns/Metro")->Position(); }

  bool CanReach(Vec3 from, Vec3 to) {
    const auto agent = Spawn<engine::NavMeshAgent>(R"({"components": [{"type": "NavMeshAgent"}]})");
    agent->Object().SetPosition(from);
    const bool reached = agent->SetDestination(to) && Distance(agent->Destination(), to) < 0.5f;
    agent->Object().DestroyNow();
    return reached;
  }
};

TEST_F(FirstCityTest, PeopleAndCarsEachReachTheirOwnPlacesAndNotTheOthers) {
  const Vec3 hangar{-32, 0, 94};
  std::vector<Vec3> forPeople = {FindObject("WaypointStoreExit")->Position(),
                                 FindObject("Office/Checkout")->Position()};
  std::vector<Vec3> forCars = {{40, 0, 105}, {-12, 0, 105}, {58, 0, 80}};
  for (const DepartmentRef& shop : City().GetDepartments()) {
    const Vec3 middle = shop->Object().Position();
    forPeople.push_back(shop->managerWaypoint->Position());
    forCars.push_back(middle + Vec3(middle.x > 0 ? 10 : -10, 0, 0));
  }

  for (const Vec3 place : forPeople) {
    EXPECT_TRUE(CanReach(Arrivals(), place)) << place.x << ", " << place.z;
    EXPECT_FALSE(CanReach(hangar, place)) << place.x << ", " << place.z;
  }
  for (const Vec3 place : forCars) {
    EXPECT_TRUE(CanReach(hangar, place)) << place.x << ", " << place.z;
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
  cars[0]->CreateAccident(DepartmentType::Refueling);

  Rig().FollowCar(true);
  RunFor(3);
  EXPECT_LT(RigDistanceTo(*cars[1]), 7);
  EXPECT_FALSE(PlayerHasTheCamera());

  Rig().FollowCar(false);
  EXPECT_TRUE(PlayerHasTheCamera());
}

TEST_F(FirstCityTest, TheKeySSavesAScreenshot) {
  PressKey(engine::Key::S);
  EXPECT_EQ(ReadFile("screenshot.png").substr(1, 3), "PNG");
}

}  // namespace
}  // namespace game
