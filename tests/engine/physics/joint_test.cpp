/*
 * Connects two bodies by a joint, lets the physics run and checks where they end up and how much
 * speed the pulling one keeps. The bodies float without gravity or angular drag unless a test
 * needs otherwise, so changes in motion come from the joint.
 */
#include "engine/physics/fixed_joint.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/limit_joint.h"
#include "physics_test.h"

namespace engine {
namespace {

using JointTest = PhysicsTest;

TEST_F(JointTest, HeavyBallOnARopeFollowsWithoutDraggingTheCar) {
  const Ref<RigidBody> car = AddFloatingBox({});
  const Ref<RigidBody> ball = AddFloatingBox({0, 0, -3});
  car->mass = 1000;
  ball->mass = 5000;
  ball->drag = 1;
  const Ref<LimitJoint> rope = car->Object().AddComponent<LimitJoint>();
  rope->connectedBody = ball;
  rope->connectedAnchor = Vec3(0);
  rope->massScale = 0.001f;
  rope->limit = 8;
  rope->spring = 100000;
  rope->damper = 50;
  car->SetVelocity({0, 0, 20});
  Step(10);
  // The rope is still slack: the gap began at 3 m and has not reached 8, so the ball must feel
  // nothing.
  EXPECT_EQ(ball->Velocity(), Vec3(0));
  Step(250);
  EXPECT_GT(car->Velocity().z, 19);
  EXPECT_NEAR(Distance(car->Position(), ball->Position()), 9, 0.6f);

  // The joint outlives the body it was connected to, and the car has to run on undisturbed.
  ball->Object().Destroy();
  Step(10);
  EXPECT_GT(car->Velocity().z, 19);
}

TEST_F(JointTest, FixedJointCarriesABallOutwardsAsItGrows) {
  const Ref<RigidBody> car = AddFloatingBox({});
  const Ref<RigidBody> ball = AddFloatingBox({0, 0, 1});
  car->mass = 1000;
  const Ref<FixedJoint> joint = car->Object().AddComponent<FixedJoint>();
  joint->connectedBody = ball;
  joint->connectedAnchor = Vec3(0, 0, -1);
  joint->massScale = 0.01f;
  car->SetAngularVelocity({0, 1, 0});
  ball->Object().SetLocalScale(Vec3(6));
  Step(100);
  // The anchor lies in the ball's scaled space: 1 m at scale 6 puts the ball's centre 6 m from the
  // car.
  EXPECT_THAT(ball->Position(), IsNear(car->Position() + car->Rotation() * Vec3(0, 0, 6), 0.05f));
  EXPECT_NEAR(car->AngularVelocity().y, 1, 0.05f);
}

TEST_F(JointTest, MotorSwingsABodyAroundADistantHinge) {
  const Ref<RigidBody> hub = AddFloatingBox({});
  hub->SetKinematic(true);
  const Ref<RigidBody> car = test::AddBoxBody({0, 5, 0});
  car->mass = 1000;
  const Ref<HingeJoint> hinge = car->Object().AddComponent<HingeJoint>();
  hinge->connectedBody = hub;
  hinge->anchor = {0, -5, 0};
  hinge->motorSpeed = 90;
  hinge->motorForce = 1e7f;
  Step(50);
  // A quarter turn about the hub, from 5 m above it to 5 m in front.
  EXPECT_THAT(car->Position(), IsNear(Vec3(0, 0, 5), 0.1f));
}

}  // namespace
}  // namespace engine
