#include "engine/content/load.h"
#include "engine/render/camera.h"
#include "support/city_test.h"
#include "tycoon/departments/desk.h"
#include "tycoon/track_cars/car_waypoint.h"
#include "tycoon/track_cars/city_car.h"

namespace game {
namespace {

/// The passengers of a tapped car, in the first city and in one whose cars are all civilian.
class PassengersTest : public test::CityTest, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    GoToCity(GetParam());
    StopArrivals();
    City().cityCarContainer->DestroyChildren();
    RunFrames();
  }

  static Ref<CityCar> SendCivilianCar() {
    return Instantiate(engine::LoadTemplate("city/civilian_car"),
                       City().carSpawnSouth->GetPosition(), FromEuler(Vec3(0)),
                       City().cityCarContainer)
        ->GetComponent<CityCar>();
  }

  /// Brings the car under the camera, which stands 32.5 m west and 70 m south of what it looks at
  /// and 65 m up, and taps it.
  void TapCar(const Ref<CityCar>& car) {
    Camera::Main()->Object().SetPosition(car->Object().Position() + Vec3(-32.5f, 65, -70));
    RunFrames();
    Tap("CivilianCar");
  }

  bool OnTheWalkersGround(Vec3 point) {
    return CanReach(point, City().customerSpawnPoints.front()->Position());
  }

  /// At a desk, standing where its customers stand.
  static bool IsServed(const Ref<Customer>& passenger) {
    for (const DepartmentRef& shop : City().GetDepartments()) {
      for (const Ref<Desk>& desk : shop->desks) {
        const Vec3 place = desk->GetWaypoint()->Position();
        if (desk->currentCustomer == passenger &&
            Distance(place, passenger->Object().Position()) < 1) {
          return true;
        }
      }
    }
    return false;
  }
};

TEST_P(PassengersTest, StepOutOntoTheWalkersGroundAndAreServedAtTheDesks) {
  OpenAllDepartments();
  // Out of the hangar, on the cars' ground.
  const Ref<CityCar> car = SendCivilianCar();
  RunFor(6);
  car->type = CityCar::Type::VIP;
  TapCar(car);
  ASSERT_FALSE(car);

  const std::vector<Ref<Customer>> passengers = FindComponents<Customer>();
  ASSERT_EQ(passengers.size(), 3u);
  for (const Ref<Customer>& passenger : passengers) {
    EXPECT_TRUE(OnTheWalkersGround(passenger->Object().Position()))
        << passenger->Object().Position().x << ", " << passenger->Object().Position().z;
  }

  // Each is served at a desk where he stands, and all go home in the end.
  std::vector<bool> served(passengers.size());
  RunUntil(
      [&] {
        for (size_t i = 0; i < passengers.size(); ++i) {
          if (passengers[i] && IsServed(passengers[i])) served[i] = true;
        }
        return std::ranges::none_of(passengers, [](const Ref<Customer>& one) { return bool(one); });
      },
      600);
  EXPECT_THAT(served, testing::Each(true));
}

INSTANTIATE_TEST_SUITE_P(Cities, PassengersTest, testing::Values("QTV_Tycoon1v2", "QTV_Tycoon4v2"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace game
