/*
 * Drives parked cars through the physics by setting throttle and steering directly, then checks
 * speed, heading, resets, ghosting and the effect of surfaces. Time has to run between an input
 * and its check, since the results build up over physics steps. The surface tests change the
 * loaded asphalt asset before parking the car, so that its wheels meet the changed surface from
 * their first contact.
 */
#include "engine/content/load.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_system.h"
#include "racing/collisions/spawn_handler.h"
#include "racing/surfaces/surface_info.h"
#include "racing/surfaces/wheel_trail.h"
#include "support/race_track_test.h"

namespace game {
namespace {

using VehicleTest = test::RaceTrackTest;

TEST_F(VehicleTest, RestsOnItsWheelsThenDrivesSteersAndStops) {
  VehicleController& car = Park();
  RunFor(1);
  EXPECT_LT(Length(car.body->Velocity()), 0.05f);
  for (const VehicleController::Wheel& wheel : car.wheels) {
    // The wheel's centre less its radius is its lowest point, which must sit at the height of the
    // contact.
    EXPECT_NEAR(wheel.mesh->Position().y - wheel.radius, wheel.contactPoint.y, 0.02f);
  }

  car.throttle = 1;
  RunFor(2);
  EXPECT_GT(car.currentSpeed, 14);
  // Two seconds of full throttle must bring real speed but not yet the top speed.
  EXPECT_LT(car.currentSpeed, car.maxSpeed.Value());
  car.steer = 0.3f;
  RunFor(0.4);
  EXPECT_GT(car.body->Object().Forward().x, 0.05f);
  car.steer = car.throttle = 0;
  RunFor(2);
  EXPECT_LT(std::abs(car.currentSpeed), 0.5f);
}

TEST_F(VehicleTest, ReverseMirrorsTheSteering) {
  VehicleController& car = Park();
  car.throttle = -1;
  car.steer = 0.5f;
  RunFor(0.6);
  EXPECT_LT(car.currentSpeed, -5);
  // Positive steering turns the nose towards positive x when driving forwards. In reverse the same
  // sign must turn it towards negative x.
  EXPECT_LT(car.body->Object().Forward().x, -0.05f);
}

TEST_F(VehicleTest, CorneringThrowsDirtFromUnderTheCarWhichStaysLevelAsTheBodyRolls) {
  VehicleController& car = Park();
  const Ref<engine::ParticleSystem> dust =
      car.Object().FindDescendant("Dirt")->GetComponent<engine::ParticleSystem>();
  ASSERT_TRUE(dust);
  const SceneObject& dirt = dust->Object();
  car.throttle = 1;
  RunFor(1);
  // Speed alone raises no dirt; it takes cornering.
  EXPECT_FALSE(dust->IsEmitting()) << "straight on";

  car.steer = 1;
  RunFor(0.3);
  EXPECT_TRUE(dust->IsEmitting());
  const Vec3 model = car.bodySyncTransform->Position();
  EXPECT_NEAR(dirt.Position().x, model.x, 0.05f);
  EXPECT_NEAR(dirt.Position().z, model.z, 0.05f);
  EXPECT_NEAR(dirt.Position().y, model.y - 0.05f, 0.05f);
  // Any sideways part in the turned up vector means roll. The dirt's own up vector must keep a y
  // of 1 at the same moment.
  EXPECT_GT(std::abs((car.bodySyncTransform->Rotation() * kUp).x), 0.01f) << "the body leans";
  EXPECT_NEAR((dirt.Rotation() * kUp).y, 1, 1e-4f) << "the dirt does not";

  // Once the wheels have come straight.
  car.steer = 0;
  RunFor(0.6);
  EXPECT_FALSE(dust->IsEmitting());
}

TEST_F(VehicleTest, IsResetWhenStuckOrOverturnedButOnlyInARunningRace) {
  VehicleController& car = Park(6);
  // A reference, so that later reads see the current count.
  const int& resets = race->cars.front().resets;
  // Three seconds of standing still is longer than the 2.2 allowed below, yet nothing happens
  // because the race has not started.
  RunFor(3);
  EXPECT_EQ(resets, 0);

  race->Start();
  RunUntil([&] { return resets == 1; }, 2.2);
  EXPECT_LT(Distance(car.body->Position(), {0, 5.1f, -40}), 0.5f);
  EXPECT_EQ(car.body->Object().Layer(), LayerNamed("PhasingVehicle"));

  // Upside down is acted on within two frames, with no wait as for a stuck car.
  car.body->SetRotation(FromEuler({0, 0, 180}));
  RunFrames(2);
  EXPECT_EQ(resets, 2);
  EXPECT_GT((car.body->Rotation() * kUp).y, 0.99f);

  // Through the ground: falling, it never stands still.
  RunFor(3);
  car.body->SetPosition(car.body->Position() - kUp * 80.0f);
  car.body->SetVelocity({0, -30, 0});
  RunFrames(2);
  EXPECT_EQ(resets, 3);
  EXPECT_GT(car.body->Position().y, 0);
}

TEST_F(VehicleTest, StaysAGhostUntilTheLastPeriodHasEndedAndItIsClear) {
  VehicleController& car = Park();
  const auto isSolid = [&] { return car.body->Object().Layer() == LayerNamed("Vehicle"); };
  RunFor(1);
  car.Object().GetComponentInChildren<SpawnHandler>()->BeginGhost(-1);
  RunFor(1.5);
  EXPECT_FALSE(isSolid());

  // The second car stands in the way, so the first stays a ghost even three seconds later. Once
  // the other is moved off, a few frames are enough to make it solid.
  VehicleController& other = Park(0.5f);
  RunFor(3);
  EXPECT_FALSE(isSolid());
  other.body->SetPosition({0, 0.3f, 0});
  RunFrames(3);
  EXPECT_TRUE(isSolid());
}

TEST_F(VehicleTest, GrassDragsForAsLongAsTheWheelsAreOnIt) {
  VehicleController& car = Park();
  const float drag = car.body->drag;
  car.body->SetPosition({12, 0.3f, -40});
  RunFor(0.5);
  // Each of the four wheels on grass adds 0.08, so the drag rises by 0.32.
  EXPECT_NEAR(car.body->drag, drag + 4 * 0.08f, 1e-4f);

  car.body->SetPosition({0, 0.3f, -40});
  // Leaving the grass must take back exactly what was added, or the drag would creep up with each
  // visit.
  RunFor(0.5);
  EXPECT_NEAR(car.body->drag, drag, 1e-4f);
  EXPECT_FALSE(car.wheels[0].trail->LiveTrail());
}

TEST_F(VehicleTest, ASurfaceKeepsOneTrailAndOneMultiplierForEachWheel) {
  SurfaceInfo& asphalt = *engine::LoadAsset<SurfaceInfo>("racing/surfaces/asphalt");
  asphalt.trailPrefab = engine::LoadTemplate("racing/trails/grass");
  asphalt.useFrictionMultiplier = true;
  asphalt.frictionMultiplier.modifier = 0.5f;
  VehicleController& car = Park();
  const float grip = car.wheelFriction.baseValue;
  const Ref<SceneObject> trail = car.wheels[0].trail->LiveTrail();
  ASSERT_TRUE(trail);
  RunFor(1);
  EXPECT_EQ(car.wheels[0].trail->LiveTrail(), trail);
  // Each wheel halves the one shared friction value: 0.5 to the fourth power is 1/16. After a
  // second of contact it must still be 1/16, so a lasting contact may not add its multiplier
  // again.
  EXPECT_FLOAT_EQ(car.wheelFriction.Value(), grip / 16);

  // High in the air no wheel touches anything. Grip returns soon, while the trail left behind
  // outlives the contact and is destroyed some seconds later.
  car.body->SetPosition({0, 600, -40});
  RunFor(0.5);
  EXPECT_FLOAT_EQ(car.wheelFriction.Value(), grip);
  ASSERT_TRUE(trail);
  RunFor(10);
  EXPECT_FALSE(trail);
}

TEST_F(VehicleTest, ASlickHoldsForItsTimeThenSparesTheWheelAndNeverItsOwner) {
  SurfaceInfo& slick = *engine::LoadAsset<SurfaceInfo>("racing/surfaces/asphalt");
  slick.useFrictionMultiplier = true;
  slick.trailEndDelay = 1;
  slick.frictionImmunityTime = 3;
  VehicleController& car = Park();
  const float grip = car.wheelFriction.baseValue;
  EXPECT_EQ(car.wheelFriction.Value(), 0);
  // The slick holds for 1 second and then spares the wheel for 3, so at 2 seconds the car has its
  // grip although it still stands there.
  RunFor(2);
  EXPECT_EQ(car.wheelFriction.Value(), grip);
  // At 4.2 seconds the hold and the immunity, 1 + 3, have both run out and the wheel is caught
  // again.
  RunFor(2.2);
  EXPECT_EQ(car.wheelFriction.Value(), 0);

  slick.ownerComponent = car;
  // Caught at about 4 seconds, the wheel would be free at 5 and immune until 8. The check at about
  // 8.2 thus falls after the immunity, and only ownership explains the full grip.
  RunFor(4);
  EXPECT_EQ(car.wheelFriction.Value(), grip);
}

}  // namespace
}  // namespace game
