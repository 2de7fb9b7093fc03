/*
 * Tests the cameras of a race from the single follow component up to the complete rig. The
 * FollowBody tests spawn bare bodies and rigs from JSON and compare the motion with values worked
 * out by hand. The rig test then drives a full race on each racing scene and measures how smooth
 * and how well centred the view is. The last tests cover a car hidden from the camera, first by
 * calling the component's handlers directly and then by putting a wall in between.
 */
#include "engine/camera/camera_brain.h"
#include "engine/camera/dolly_cart.h"
#include "engine/camera/tracked_dolly.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "racing/cameras/camera_see_through_target.h"
#include "racing/cameras/follow_body.h"
#include "support/race_track_test.h"
#include "support/snapshot.h"
#include "support/world_test.h"

namespace game {
namespace {

using test::TestRace;

class FollowBodyTest : public test::WorldTest {
 protected:
  // Without gravity the body stays where it is put, so the goals in the tests are fixed points.
  Ref<RigidBody> Target(Vec3 position, float yaw = 0) {
    const Ref<SceneObject> car =
        Spawn(R"({"name": "Car", "components": [{"type": "RigidBody", "useGravity": false}]})");
    car->SetPosition(position);
    car->SetEuler({0, yaw, 0});
    return car->GetComponent<RigidBody>();
  }

  // The fields are pasted into the component's JSON, and the doubled braces are how fmt writes a
  // single one. The child Eye stands in for a camera, which the zoom test expects to be moved.
  Ref<FollowBody> Rig(const std::string& fields) {
    const Ref<SceneObject> rig = Spawn(fmt::format(
        R"({{"name": "Rig", "components": [{{"type": "FollowBody", {}}}],
            "children": [{{"name": "Eye", "position": [0, 2, -6]}}]}})",
        fields));
    return rig->GetComponent<FollowBody>();
  }
};

TEST_F(FollowBodyTest, ClosesOnItsOffsetAtItsPace) {
  const Ref<FollowBody> rig = Rig(R"("offset": [0, 3, -6], "moveSpeed": 4)");
  rig->targetBody = Target({10, 0, 20});
  RunFrames();
  const Vec3 goal{10, 3, 14};
  const float before = Distance(rig->Object().Position(), goal);
  RunFrames();
  const float closed = 1 - Distance(rig->Object().Position(), goal) / before;
  // One frame closes a share of the remaining gap equal to the speed times the frame's time: at 4
  // and a sixtieth of a second, about 0.067. The gap shrinks by that factor each frame, so after
  // three seconds next to nothing is left.
  EXPECT_NEAR(closed, 4 * engine::Time::Delta(), 1e-3);
  RunFor(3);
  EXPECT_NEAR(Distance(rig->Object().Position(), goal), 0, 1e-3);
}

TEST_F(FollowBodyTest, TurnsWithTheTargetAndItsOffsetWithIt) {
  const Ref<FollowBody> rig =
      Rig(R"("offset": [0, 0, -6], "relativeOffset": true, "moveSpeed": 30)");
  rig->targetBody = Target({0, 0, 0}, 90);
  RunFrames();
  const float firstYaw = rig->Object().Euler().y;
  EXPECT_GT(firstYaw, 0);
  EXPECT_LT(firstYaw, 20) << "it turns towards the heading, not at once";
  RunFor(4);
  EXPECT_NEAR(rig->Object().Euler().y, 90, 0.5);
  // At a yaw of 90 forward is +x, so an offset of -6 along the target's own z ends at x = -6.
  EXPECT_NEAR(Distance(rig->Object().Position(), {-6, 0, 0}), 0, 0.05) << "behind the car";
}

TEST_F(FollowBodyTest, FollowsTheBodyTwoLevelsUpUnlessToldNot) {
  const Ref<RigidBody> outer = Target({50, 0, 0});
  const Ref<SceneObject> inner = Spawn(
      R"({"name": "Inner", "children": [{"name": "Part", "components": [{"type": "RigidBody", "useGravity": false, "isKinematic": true}]}]})");
  // Part now sits under Inner, which sits under the outer body, so that body is two levels up.
  // Their x positions of 0 and 50 show which one the rig followed.
  inner->SetParent(outer->Object());
  const Ref<RigidBody> part = inner->Find("Part")->GetComponent<RigidBody>();
  part->Object().SetPosition({0, 0, 30});
  for (const bool parent : {true, false}) {
    // The high speed brings the rig to its goal almost at once, leaving only the choice of body to
    // be tested.
    const Ref<FollowBody> rig =
        Rig(fmt::format(R"("moveSpeed": 1000, "followParentRigidbody": {})", parent));
    rig->targetBody = part;
    RunFrames(2);
    EXPECT_NEAR(rig->Object().Position().x, parent ? 50 : 0, 0.01);
  }
}

TEST_F(FollowBodyTest, PushesItsCamerasOutAsTheTargetSpeedsUp) {
  const Ref<FollowBody> rig =
      Rig(R"("moveSpeed": 0, "velocityZoom": [0, 0, 0.1], "zoomSpeed": 1000)");
  // A move speed of 0 keeps the rig still. A speed of 30 at 0.1 gives a zoom of 3, which moves the
  // eye out along its own direction: (0, 2, -6) is 6.32 long, so it grows by 9.32 / 6.32 = 1.474,
  // to about (0, 2.95, -8.85).
  rig->targetBody = Target({0, 0, 0});
  RunFrames();
  rig->targetBody->SetVelocity({0, 0, 30});
  RunFrames(3);
  EXPECT_NEAR(rig->smoothedZoom, 3, 0.05);
  const Vec3 eye = rig->Object().Find("Eye")->LocalPosition();
  EXPECT_NEAR(eye.y, 2.95f, 0.02);
  EXPECT_NEAR(eye.z, -8.85f, 0.05);
}

TEST_F(FollowBodyTest, IntroCamerasStartSomewhereOnTheirPathAndADollyRollsAfterAMoment) {
  const Ref<SceneObject> intro = Spawn(R"({"name": "Intro", "children": [
    {"name": "Rail", "components": [{"type": "Spline", "path": {"points": [[0, 0, 0], [0, 0, 100]]}}]},
    {"name": "Cart", "components": [
      {"type": "DollyCart", "spline": "../Rail", "followSpeed": 0}, {"type": "SetTrackPosition"}]},
    {"name": "Dolly", "components": [
      {"type": "VirtualCamera"}, {"type": "TrackedDolly", "spline": "../Rail"}, {"type": "SetTrackPosition"}]}
  ]})");
  const Ref<SceneObject> cart = intro->Find("Cart");
  const Ref<SceneObject> dolly = intro->Find("Dolly");
  RunFrames();
  // The rail is 100 long, and a follow speed of 0 keeps the cart where it was placed, so this is
  // its starting point.
  const double placed = cart->GetComponent<engine::DollyCart>()->distance;
  EXPECT_GT(placed, 0);
  EXPECT_LT(placed, 100);
  const engine::TrackedDolly& tracked = *dolly->GetComponent<engine::TrackedDolly>();
  EXPECT_GT(tracked.distance, 0);
  // The two draw their places separately; a shared value would start both shots at the same point.
  EXPECT_NE(tracked.distance, placed);
  EXPECT_FALSE(tracked.autoDolly);
  RunFor(0.6);
  EXPECT_TRUE(tracked.autoDolly);
}

/// The race rig of every track, behind the human in a full race.
class RaceCameraTest : public test::RaceTrackTest {
 protected:
  void SetUp() override { StartUp(); }
};

TEST_F(RaceCameraTest, TheRigKeepsTheHumanInTheMiddleAndMovesSmoothlyOnEveryTrack) {
  for (const std::string& scene : Scenes::Names()) {
    if (!scene.starts_with("Racing_")) continue;
    SCOPED_TRACE(scene);
    race = TestRace::Begin(*this, scene);
    const TestRace::Car& human = race->FillGrid();
    FindObject("Camera")->SetActive(false);
    // The rig may be switched off in the scene, and a plain search would then miss it.
    const Ref<SceneObject> rig = FindObject("Cameras", engine::Inactive::Include);
    rig->SetActive(true);
    rig->GetComponent<FollowBody>()->targetBody = human.vehicle->body;
    RunFor(2);
    test::Snapshot(scene + "_grid");
    HoldScreen();
    race->Start();

    const Camera& eye = *Camera::Main();
    float worstJerk = 0;
    Vec3 lastStep{0};
    Vec3 lastPosition = eye.Object().Position();
    float leastCentred = 1;
    // 2400 frames, or 40 seconds at 60 frames a second.
    for (int frame = 0; frame < 60 * 40; ++frame) {
      RunFrames();
      const Vec3 position = eye.Object().Position();
      const Vec3 step = position - lastPosition;
      // The first frame is left out because no step came before it, and its whole movement would
      // count as a jolt.
      if (frame > 0) worstJerk = std::max(worstJerk, Length(step - lastStep));
      lastStep = step;
      lastPosition = position;
      const Vec3 seen = eye.WorldToViewportPoint(human.vehicle->bodySyncTransform->Position());
      // 1 in the middle of the picture, 0 at its edge and negative outside. A car seen at (0.7,
      // 0.4) scores 1 - 2 * 0.2 = 0.6, and the limit of 0.2 keeps it between 0.1 and 0.9 both
      // ways.
      leastCentred = std::min(leastCentred,
                              1 - 2 * std::max(std::abs(seen.x - 0.5f), std::abs(seen.y - 0.5f)));
      if (frame == 60 * 12) test::Snapshot(scene + "_race");
    }
    EXPECT_LT(worstJerk, 0.25f) << "metres a frame that the camera's step changes by";
    EXPECT_GT(leastCentred, 0.2f) << "the car stays well inside the picture";
  }
}

using SeeThroughTest = test::RaceTrackTest;

TEST_F(SeeThroughTest, ACarHiddenFromTheCameraShowsThroughInItsOwnPaint) {
  VehicleController& car = Park();
  CameraSeeThroughTarget& look = *car.Object().GetComponentInChildren<CameraSeeThroughTarget>();
  engine::MeshRenderer& hull = *car.bodyRenderer;
  const Ref<Material> paint = hull.GetMaterial();
  ASSERT_TRUE(paint);
  paint->SetColor(Material::kColor, engine::Color{0.2f, 0.4f, 0.9f});

  look.OnTargetHidden();
  // Hiding twice must not take the see-through material for the original, or the paint could not
  // be put back below.
  look.OnTargetHidden();
  EXPECT_TRUE(look.hidden);
  EXPECT_NE(hull.GetMaterial(), paint);
  EXPECT_TRUE(hull.GetMaterial()->silhouette.has_value());
  EXPECT_EQ(hull.GetMaterial()->GetColor(), paint->GetColor()) << "its own colour";
  look.OnTargetVisible();
  EXPECT_EQ(hull.GetMaterial(), paint);

  look.OnTargetHidden();
  // Destroyed while hidden, the component has to restore the paint itself. `look` refers to this
  // same component and must not be used after this.
  car.Object().GetComponentInChildren<CameraSeeThroughTarget>()->DestroyComponentNow();
  EXPECT_EQ(hull.GetMaterial(), paint) << "put back when it goes";
}

TEST_F(SeeThroughTest, WithTrackingItGoesSeeThroughWhileSomethingStandsBetween) {
  VehicleController& car = Park();
  const Ref<CameraSeeThroughTarget> look =
      car.Object().GetComponentInChildren<CameraSeeThroughTarget>();
  SceneObject& eye = Camera::Main()->Object();
  eye.SetPosition(car.body->Position() + Vec3(0, 4, -20));
  eye.LookAt(car.body->Position());
  // The brain would otherwise move the camera away from the spot chosen above.
  FindObject("Camera")->GetComponent<engine::CameraBrain>()->SetEnabled(false);
  const Ref<SceneObject> wall =
      Spawn(R"({"name": "Wall", "components": [{"type": "BoxCollider", "size": [12, 8, 1]}]})");
  // Halfway along the line from the eye to the car, in both height and distance, so that the wall
  // cuts the view.
  wall->SetPosition(car.body->Position() + Vec3(0, 2, -10));
  look->autoTrackVisibility = true;
  RunFrames(2);
  EXPECT_TRUE(look->hidden);
  wall->Destroy();
  RunFrames(2);
  EXPECT_FALSE(look->hidden);
}

}  // namespace
}  // namespace game
