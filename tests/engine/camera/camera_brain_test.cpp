/*
 * Lets a CameraBrain move a real camera between two virtual ones and checks position, field of
 * view and tilt. Chase follows a car, while Side rides a closed square rail on a dolly. The
 * fixture spawns the set and runs a frame, so each test begins with the brain already on Chase.
 */
#include "engine/camera/camera_brain.h"

#include "engine/camera/tracked_dolly.h"
#include "engine/render/camera.h"
#include "support/world_test.h"

namespace engine {
namespace {

class CameraBrainTest : public test::WorldTest {
 protected:
  CameraBrainTest() {
    const Ref<SceneObject> set = Spawn(R"({"children": [
      {"name": "Eye", "components": [{"type": "Camera"}, {"type": "CameraBrain", "blendSeconds": 1}]},
      {"name": "Car", "position": [0, 0, 10]},
      {"name": "Rail", "components": [{"type": "Spline", "path": {"closed": true, "shape": "Straight",
          "points": [[0, 5, 0], [0, 5, 20], [20, 5, 20], [20, 5, 0]]}}]},
      {"name": "Chase", "components": [{"type": "VirtualCamera", "fieldOfView": 40,
          "follow": "../Car", "followOffset": [0, 4, -8], "lookAt": "../Car"}]},
      {"name": "Side", "components": [
          {"type": "VirtualCamera", "priority": 5, "fieldOfView": 80, "lookAt": "../Car",
           "followDamping": 0.2},
          {"type": "TrackedDolly", "spline": "../Rail", "distance": 70}]}]})");
    camera = set->GetComponentInChildren<Camera>();
    car = set->Find("Car");
    side = set->Find("Side")->GetComponent<VirtualCamera>();
    RunFrames();
  }

  float DistanceTo(Vec3 point) const { return Distance(camera->Object().Position(), point); }

  Ref<Camera> camera;
  Ref<SceneObject> car;
  Ref<VirtualCamera> side;
};

TEST_F(CameraBrainTest, CutsToTheFirstCameraAndBlendsLevelToTheNext) {
  // The car's position plus the follow offset, reached at once: there is nothing to blend from
  // yet.
  EXPECT_LT(DistanceTo({0, 4, 2}), 1e-3);
  EXPECT_NEAR(camera->WorldToViewportPoint(car->Position()).y, 0.5, 1e-3);

  side->priority = 20;
  RunFor(0.5);
  // Halfway between (0, 4, 2) and (10, 5, 0); the field of view is likewise midway between 40 and
  // 80.
  EXPECT_LT(DistanceTo({5, 4.5f, 1}), 0.01);
  EXPECT_NEAR(camera->fieldOfView, 60, 0.01);
  EXPECT_NEAR(camera->Object().Right().y, 0, 1e-4);

  side->Object().DestroyNow();
  RunFrames();
  EXPECT_LT(DistanceTo({5, 4.5f, 1}), 0.05) << "an interrupted blend goes on from where it was";
  RunFor(1);
  EXPECT_EQ(camera->fieldOfView, 40);
}

TEST_F(CameraBrainTest, AutoDollyRollsTheShortWayRoundToItsTarget) {
  const Ref<TrackedDolly> dolly = side->GetComponent<TrackedDolly>();
  dolly->autoDolly = true;
  RunFrames(2);
  // The place nearest the car is at distance 10. From 70 that is 20 forward across the start or 60
  // back, so the distance must grow first.
  EXPECT_GT(dolly->distance, 71);
  RunFor(3);
  EXPECT_LT(Distance(side->Object().Position(), {0, 5, 10}), 0.01);
}

}  // namespace
}  // namespace engine
