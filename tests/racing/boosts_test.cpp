/*
 * Checks what makes a car faster (a drift, a slipstream, a pad, a rammed car, the starting grid)
 * and when that help must end or stay away. The tests park cars, move them through Treadmill or by
 * setting the body's velocity, and let simulated time pass. A boost is read as the BoostEffect
 * found under the car, its outcome as maxSpeed or currentSpeed.
 */
#include "engine/content/load.h"
#include "engine/content/schema.h"
#include "racing/boosts/boost_effect.h"
#include "racing/boosts/improved_boost_zone.h"
#include "racing/boosts/starting_grid_boost.h"
#include "support/physics_scenes.h"
#include "support/race_track_test.h"

namespace game {
namespace {

class BoostsTest : public test::RaceTrackTest {
 protected:
  // About 32 m/s at 39 degrees to the z axis. Halving it keeps the angle, so the slow slide fails
  // on speed alone.
  static inline const Vec3 kSlide{20, 0, 25};

  static Ref<BoostEffect> BoostOf(VehicleController& car) {
    return car.Object().GetComponentInChildren<BoostEffect>();
  }
};

TEST_F(BoostsTest, ALongDriftIsPraisedAndEndsInABoostThatWearsOff) {
  VehicleController& car = Park();
  const float topSpeed = car.maxSpeed.baseValue;
  Treadmill(car, kSlide, 5.2);
  EXPECT_TRUE(car.IsDrifting());
  EXPECT_EQ(race->messages,
            (std::vector<std::string>{"Nice drift!", "Huge drift!", "Insane drift!"}));

  // The velocity is straight again, so this touch of steering is all that holds the drift. Letting
  // go ends it and starts the boost.
  car.steer = 0.02f;
  Treadmill(car, {0, 0, 30}, 0.3);
  EXPECT_TRUE(car.IsDrifting()) << "steering on keeps the drift";
  car.steer = 0;
  Treadmill(car, {0, 0, 30}, 0.1);
  ASSERT_TRUE(BoostOf(car));
  EXPECT_FLOAT_EQ(BoostOf(car)->autoStartDuration, 0.4f);
  EXPECT_GT(car.maxSpeed.Value(), topSpeed);

  RunFor(0.5);
  EXPECT_FALSE(BoostOf(car));
  EXPECT_EQ(car.maxSpeed.Value(), topSpeed);
  EXPECT_EQ(car.steerForce.Value(), 40);
}

TEST_F(BoostsTest, ASlowSlideAShortDriftAndOneCutOffByTheFinishPayNothing) {
  VehicleController& car = Park();
  Treadmill(car, kSlide * 0.5f, 1);
  EXPECT_FALSE(car.IsDrifting());

  // Long enough to count as a drift, too short to earn a boost when it ends.
  Treadmill(car, kSlide, 0.4);
  EXPECT_TRUE(car.IsDrifting());
  Treadmill(car, {}, 0.05);
  EXPECT_FALSE(BoostOf(car));

  Treadmill(car, kSlide, 1);
  car.OnFinished();
  EXPECT_FALSE(car.IsDrifting());
  EXPECT_FALSE(BoostOf(car));
  EXPECT_EQ(car.steerForce.Value(), 40);
}

TEST_F(BoostsTest, SlipstreamBuildsBehindACarAndFadesToNothing) {
  VehicleController& car = Park();
  VehicleController& leader = Park(0, -25);
  const float topSpeed = car.maxSpeed.baseValue;
  RunFor(2);
  Treadmill(car, {0, 0, 30}, 1.2);
  EXPECT_FLOAT_EQ(car.maxSpeed.Value(), topSpeed * 1.25f);

  leader.body->SetPosition({7, 0.3f, -25});
  Treadmill(car, {0, 0, 30}, 1.2);
  EXPECT_EQ(car.maxSpeed.Value(), topSpeed);

  // A wall between them shelters the car from the wind itself.
  leader.body->SetPosition({0, 0.3f, -25});
  test::AddBox({0, 1.5f, -31}, {6, 3, 0.5f});
  Treadmill(car, {0, 0, 30}, 1.2);
  EXPECT_EQ(car.maxSpeed.Value(), topSpeed);
}

TEST_F(BoostsTest, APadBoostsOurOwnCarsAndAnImprovedOneForLonger) {
  VehicleController& car = Park();
  car.Object().AddComponent<ImprovedBoostZone>();
  VehicleController& remote = Park(6);
  remote.owner = 9;
  // Both cars come down on the same pad, 1.5 m either side of its middle.
  const Vec3 pad = FindObject("Boost1/Pad")->Position() + kUp * 0.3f;
  car.body->SetPosition(pad + kRight * 1.5f);
  remote.body->SetPosition(pad - kRight * 1.5f);
  RunFor(0.3);

  ASSERT_TRUE(BoostOf(car));
  EXPECT_FLOAT_EQ(BoostOf(car)->autoStartDuration, 0.9f + 0.4f);
  EXPECT_GT(car.currentSpeed, 3);
  EXPECT_FALSE(BoostOf(remote));
}

TEST_F(BoostsTest, RammingACarFiresABoostTwoSecondsLater) {
  AddFile("templates/rammer", R"({"template": "racing/cars/stinger", "override": {"Body": {
      "components": [{"type": "CollisionBoost", "boostPrefab": "racing/boosts/collision"}]}}})");
  VehicleController& car =
      *Instantiate(engine::LoadTemplate<VehicleController>("rammer"), {0, 0.3f, -40}, {});
  // Instantiate is used here in place of Park, so the owner is set by hand.
  car.owner = test::TestRace::kHuman;
  Park(0, -34);
  RunFor(2);
  car.body->SetVelocity({0, 0, 25});
  // The cars start 6 m apart, so at 25 m/s they touch within 0.24 s. A boost two seconds after
  // that is still absent at 1.9 s and due before 2.3 s.
  RunFor(1.9);
  EXPECT_FALSE(BoostOf(car));
  RunUntil([&] { return bool(BoostOf(car)); }, 0.4);
  EXPECT_GT(BoostOf(car)->autoStartDuration, 0.2f);
}

TEST_F(BoostsTest, TheGridPushesFromTheStartUpToTheLine) {
  VehicleController& car = Park(0, -12);
  car.Object().AddComponent<StartingGridBoost>()->power = 2000;
  RunFor(0.5);
  EXPECT_LT(car.currentSpeed, 0.1f);
  race->Start();
  RunUntil([&] { return car.body->Position().z > 0; }, 3);
  // Past the line nothing pushes any more, so the car has to roll almost to a stop.
  RunFor(1.5);
  EXPECT_LT(car.currentSpeed, 1);
}

}  // namespace
}  // namespace game
