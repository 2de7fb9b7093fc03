/*
 * Plays small scenes of rigid bodies and checks the outcome, largely against values worked out by
 * hand. Step advances the simulation in steps of 0.02 s, so 600 of them carry a car at speed 30
 * from z = -190 to 170. RunFrames and RunFor play frames of 1/60 s instead, which do not line up
 * with the steps.
 */
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_data.h"
#include "physics_test.h"
#include "support/allocation_counter.h"

namespace engine {
namespace {

using RigidBodyTest = PhysicsTest;

TEST_F(RigidBodyTest, SprungBoxCrossesAMeshWithoutABump) {
  test::AddMeshGround();
  const Ref<RigidBody> car = test::AddSprungCar({0.1f, 0.5f, -190}, 0);
  Step(250);
  const float rideHeight = car->Position().y;
  // The springs give way under gravity, so the car rides at about 0.502 and not at 0.6.
  EXPECT_NEAR(rideHeight, 0.6f * (1 - 9.81f / 60), 0.005f);

  car->GetComponent<test::SprungCar>()->speed = 30;
  for (int i = 0; i < 600; ++i) {
    Step();
    ASSERT_NEAR(car->Position().y, rideHeight, 0.001f) << "at step " << i;
    ASSERT_LT(Length(car->AngularVelocity()), 0.002f) << "at step " << i;
  }
  EXPECT_NEAR(car->Position().z, 170, 0.1f);
}

TEST_F(RigidBodyTest, SlidingBoxIsNotTrippedByTriangleEdges) {
  test::AddMeshGround();
  const Ref<RigidBody> box = test::AddBoxBody({-20, 0.5f, -190}, {2, 1, 4});
  box->GetComponent<Collider>()->SetFriction(0);
  Step(10);
  box->SetVelocity({3, 0, 30});
  for (int i = 0; i < 500; ++i) {
    Step();
    ASSERT_NEAR(box->Position().y, 0.5f, 0.02f) << "at step " << i;
  }
  EXPECT_THAT(box->Velocity(), IsNear(Vec3(3, 0, 30), 0.3f));
}

TEST_F(RigidBodyTest, ConvexHullComesToRestOnItsBase) {
  test::AddMeshGround();
  // The triangles leave the base and one side open, so the body can rest on its base only if the
  // collider is the hull of the four corners. At rest the tip is at 1, which is 4 below the ray's
  // start.
  const MeshData pyramid{{{{-1, 0, -1}}, {{1, 0, -1}}, {{0, 0, 1}}, {{0, 1, 0}}},
                         {0, 3, 1, 1, 3, 2}};
  const Ref<MeshCollider> hull = Spawn<MeshCollider>(R"({"position": [0, 1, 0], "components": [
      {"type": "RigidBody"}, {"type": "MeshCollider", "convex": true}]})");
  hull->SetMesh(std::make_shared<MeshData>(pyramid));
  Step(200);
  EXPECT_NEAR(hull->AttachedBody()->Position().y, 0, 0.03f);
  EXPECT_NEAR(physics::Raycast(hull->Object().Position() + kUp * 5.0f, -kUp)->distance, 4, 0.03f);
}

TEST_F(RigidBodyTest, ForceModesRespectMassAndLastOneStep) {
  // A push of 10 on a mass of 4 for one step: 10 / 4 * 0.02 = 0.05, 10 * 0.02 = 0.2, 10 / 4 = 2.5
  // and plain 10. A force that lasted all three steps would give 0.15 in the first case.
  const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.05f},
                                               {ForceMode::Acceleration, 0.2f},
                                               {ForceMode::Impulse, 2.5f},
                                               {ForceMode::VelocityChange, 10}};
  for (const auto& [mode, speed] : cases) {
    const Ref<RigidBody> body = AddFloatingBox({0, speed * 100, 0});
    body->mass = 4;
    body->AddForce({10, 0, 0}, mode);
    Step(3);
    EXPECT_NEAR(body->Velocity().x, speed, 1e-5f) << EnumName(mode);
  }
}

TEST_F(RigidBodyTest, AccelerationAtAPointTurnsAboutTheCenterOfMass) {
  const Ref<RigidBody> body = AddFloatingBox({});
  body->mass = 500;
  body->SetCenterOfMass({0, 0, -1});
  body->AddForceAtPosition({10, 0, 0}, {0, 0, 1}, ForceMode::Acceleration);
  Step();
  // The point lies 2 ahead of the center of mass, so the turn is 2 * 10 * 0.02 = 0.4, whatever the
  // mass. The center gains a speed of 0.2 and moves 0.004 within the same step.
  EXPECT_THAT(body->AngularVelocity(), IsNear(Vec3(0, 0.4f, 0), 1e-5f));
  EXPECT_THAT(body->WorldCenterOfMass(), IsNear(Vec3(0.004f, 0, -1), 1e-5f));
}

TEST_F(RigidBodyTest, DragCapsAndLocksLimitMotion) {
  const Ref<RigidBody> body = AddFloatingBox({});
  body->drag = 5;
  body->maxAngularVelocity = 2;
  body->lockPosition.z = body->lockRotation.x = true;
  body->SetVelocity({11, 0, 7});
  body->SetAngularVelocity({5, 9, 0});
  Step();
  // Drag divides the speed: 11 / (1 + 5 * 0.02) = 10, where 11 * (1 - 0.1) would give 9.9.
  EXPECT_THAT(body->Velocity(), IsNear(Vec3(10, 0, 0), 1e-4f));
  // The locked axis has to go before the cap applies: (5, 9, 0) cut to length 2 first would leave
  // about 1.75 around y.
  EXPECT_THAT(body->AngularVelocity(), IsNear(Vec3(0, 2, 0), 1e-4f));
}

TEST_F(RigidBodyTest, OverlapIsUndoneNoFasterThanAllowed) {
  AddFloor();
  const Ref<RigidBody> body = AddFloatingBox({0, 0.1f, 0});
  body->maxDepenetrationVelocity = 1;
  Step(10);
  // The box has to rise to 0.5 to be free, but in 0.2 s it may climb only from 0.1 to 0.3. The
  // push must not stay behind as velocity.
  EXPECT_NEAR(body->Position().y, 0.3f, 0.02f);
  EXPECT_NEAR(body->Velocity().y, 0, 0.01f);
}

TEST_F(RigidBodyTest, StackFallsAsleepAndWakesWhenItsFloorGoes) {
  const Ref<BoxCollider> floor = AddFloor();
  const Ref<RigidBody> lower = test::AddBoxBody({0, 0.6f, 0});
  const Ref<RigidBody> upper = test::AddBoxBody({0.1f, 1.8f, 0});
  Step(150);
  EXPECT_TRUE(lower->IsSleeping() && upper->IsSleeping());
  EXPECT_NEAR(upper->Position().y, 1.5f, 0.02f);

  floor->Object().Destroy();
  Step(50);
  EXPECT_LT(upper->Position().y, -2);
}

TEST_F(RigidBodyTest, FastBallBouncesOffAThinMesh) {
  test::AddMeshGround();
  const Ref<RigidBody> ball = Spawn<RigidBody>(R"({"position": [0.3, 5.3, 0.2], "components": [
      {"type": "RigidBody", "useGravity": false},
      {"type": "SphereCollider", "radius": 0.3, "bounciness": 0.5}]})");
  // At 1.6 a step the ball's center would pass from 0.5 to -1.1, clear of the mesh both times, so
  // looking only at the end of each step would miss the hit.
  ball->SetVelocity({0, -80, 0});
  Step(10);
  EXPECT_THAT(ball->Velocity(), IsNear(Vec3(0, 40, 0), 1));
}

TEST_F(RigidBodyTest, TransformMovesEvenlyFromFrameToFrameEvenAcrossACorrection) {
  const Ref<RigidBody> body = AddFloatingBox({});
  body->SetVelocity({30, 0, 0});
  RunFrames(5);
  for (int i = 0; i < 30; ++i) {
    const float before = body->Object().Position().x;
    // Setting the body to where it already is must not make the transform snap to the latest step.
    // A transform that merely followed the steps would move 0.6 in some frames and 0 in others.
    if (i % 4 == 0) body->SetPosition(body->Position());
    RunFrames();
    ASSERT_NEAR(body->Object().Position().x - before, 0.5f, 1e-3f);
  }
}

TEST_F(RigidBodyTest, ParentsTeleportItButABodyAboveDoesNotDragIt) {
  const Ref<RigidBody> body = AddFloatingBox({1, 0, 0});
  const Ref<RigidBody> carrier = AddFloatingBox({0, 5, 0});
  body->Object().SetParent(carrier->Object());
  carrier->SetVelocity({0, 0, 10});
  RunFor(1);
  EXPECT_THAT(body->Object().Position(), IsNear(Vec3(1, 0, 0), 1e-3f));

  // Once kinematic, the body does go along with the carrier above it.
  body->SetKinematic(true);
  const float start = carrier->Object().Position().z;
  RunFor(1);
  EXPECT_NEAR(body->Position().z, carrier->Object().Position().z - start, 1e-2f);

  const Ref<SceneObject> holder = SceneObject::Create("Holder");
  body->SetKinematic(false);
  body->Object().SetParent(holder);
  // No step follows, so the parent's move has to reach the body's own position at once.
  holder->SetPosition({0, 20, 0});
  EXPECT_NEAR(body->Position().y, 20, 1e-3f);
}

TEST_F(RigidBodyTest, ChildColliderRidesWithItsBodyAndFollowsItsOwnMoves) {
  const Ref<RigidBody> body = AddFloatingBox({0, 0, 0});
  const Ref<BoxCollider> bumper = test::AddBox({0, 0, 3}, Vec3(1));
  bumper->Object().SetParent(body->Object());
  body->SetVelocity({10, 0, 0});
  RunFor(1);
  const float x = body->Position().x;
  const auto hitAt = [&](Vec3 from) {
    const auto hit = physics::Raycast(from, -kUp, 20);
    return hit ? hit->collider : nullptr;
  };
  EXPECT_EQ(hitAt({x, 10, 3}), bumper);

  bumper->Object().SetLocalPosition({0, 0, 6});
  // Both moves count: its own 6 and the body's 1 put the bumper at 7. It would be at 4 if its own
  // move were lost.
  body->SetPosition(body->Position() + Vec3(0, 0, 1));
  RunFrames();
  const float xNow = body->Position().x;
  EXPECT_EQ(hitAt({xNow, 10, 7}), bumper);
  EXPECT_EQ(hitAt({xNow, 10, 4}), nullptr);
}

TEST_F(RigidBodyTest, SurvivesZeroScaleAndValuesThatAreNoNumbers) {
  AddFloor();
  const Ref<RigidBody> body = test::AddBoxBody({0, 0.5f, 0});
  body->Object().SetLocalScale(Vec3(0));
  body->AddForce(Vec3(std::nanf("")));
  // Nothing sets a position later, so the box reaches the floor at the end only if this infinity
  // and the force above leave no trace.
  body->SetPosition(Vec3(kInfinity));
  Step(30);
  body->Object().SetLocalScale(Vec3(2));
  body->SetRotation(Quat());
  Step(150);
  EXPECT_NEAR(body->Position().y, 1, 0.02f);
}

TEST_F(RigidBodyTest, PileOfBoxesEndsTheSameInEveryRun) {
  const auto run = [&] {
    // Nothing may carry over from the first run, as the two results are compared exactly, without
    // tolerance.
    RestartWorld();
    AddFloor();
    std::vector<Ref<RigidBody>> boxes;
    for (int i = 0; i < 20; ++i)
      boxes.push_back(test::AddBoxBody({i % 3 * 0.4f, 1 + i * 1.2f, i % 2 * 0.3f}));
    RunFor(4);
    std::vector<Vec3> positions;
    for (const Ref<RigidBody>& box : boxes) positions.push_back(box->Position());
    return positions;
  };
  EXPECT_EQ(run(), run());
}

TEST_F(RigidBodyTest, StepsAndQueriesAllocateNothing) {
  test::AddMeshGround();
  test::AddBox({0, 1, 0}, {50, 2, 390})->SetTrigger(true);
  const Ref<RigidBody> car = test::AddSprungCar({0, 0.5f, -150}, 30);
  const Ref<RigidBody> sled = test::AddBoxBody({9, 0.5f, -150});
  sled->SetVelocity({0, 0, 30});
  // This second goes uncounted, so buffers may still grow in it. The queries below get no such
  // warm-up.
  Step(50);
  EXPECT_EQ(0, test::CountAllocations([&] {
              Step(50);
              physics::OverlapSphere(car->Position(), 20);
              physics::RaycastAll(car->Position() + kUp * 5.0f, -kUp);
              physics::Sweep(*car, -kUp);
            }));
}

}  // namespace
}  // namespace engine
