#pragma once

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "racing/vehicle/vehicle_controller.h"
#include "support/framework_test.h"
#include "support/test_race.h"

namespace test {

/// The game on its first track, with no car yet. Its straight runs along +Z through the origin.
class RaceTrackTest : public FrameworkTest {
 protected:
  void SetUp() override {
    StartUp();
    race = TestRace::Begin(*this, "Racing_SunnyHills");
  }

  /// The game, without the track.
  void StartUp() { FrameworkTest::SetUp(); }

  /// A car without a driver that has settled on the straight.
  game::VehicleController& Park(float x = 0, float z = -40) {
    game::VehicleController& car = *race->AddParked({x, 0.3f, z}).vehicle;
    RunFor(0.5);
    return car;
  }

  /// Keeps the body where it is, but moving like that, for so long.
  void Treadmill(game::VehicleController& car, engine::Vec3 velocity, double seconds) {
    const engine::Vec3 position = car.body->Position();
    const double end = engine::Time::Now() + seconds;
    while (engine::Time::Now() < end) {
      car.body->SetPosition({position.x, car.body->Position().y, position.z});
      car.body->SetRotation({});
      car.body->SetVelocity(velocity);
      car.body->SetAngularVelocity({});
      RunFrames();
    }
  }

  static void HoldScreen() { engine::Input::Get().Push(engine::PointerPressed{{360, 500}}); }

  engine::Ref<TestRace> race;
};

}  // namespace test
