/*
 * Asks the physics queries (rays, overlaps, sweeps and box casts) about small scenes whose
 * distances can be worked out by hand. Most checks come in pairs, one just short of a surface and
 * one just past it, so that an error of a few centimetres shows. The last test has no worked
 * numbers: it fills a scene at random and holds rays cast together against the same rays cast
 * singly.
 */
#include "engine/core/random.h"
#include "engine/modelling/model.h"
#include "physics_test.h"

namespace engine {
namespace {

using QueriesTest = PhysicsTest;

TEST_F(QueriesTest, EveryKindOfColliderIsHitAtItsScaledSurfaceButNotFromInside) {
  const char* colliders[] = {R"("BoxCollider", "size": [2, 2, 2])",
                             R"("SphereCollider", "radius": 1)",
                             R"("CapsuleCollider", "radius": 1, "height": 5)"};
  for (const char* type : colliders) {
    SCOPED_TRACE(type);
    // Scaled by 2, each of the three shapes reaches 2 m from its centre towards the ray.
    const Ref<Collider> collider = Spawn<Collider>(
        fmt::format(R"({{"scale": [2, 2, 2], "components": [{{"type": {}}}]}})", type));
    collider->Object().SetPose({0, 0, 10}, FromEuler({0, 90, 0}));
    // The direction is 3 long, yet the distance must come out in metres: 10 - 2 = 8.
    const auto hit = physics::Raycast({}, {0, 0, 3});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, collider);
    EXPECT_NEAR(hit->distance, 8, 0.002f);
    EXPECT_THAT(hit->normal, IsNear(-kForward, 0.01f));
    EXPECT_THAT(collider->ClosestPoint({50, 0, 10}), IsNear(Vec3(2, 0, 10), 0.01f));
    EXPECT_FALSE(physics::Raycast({}, kForward, 7.9f));
    // The ray starts inside the shape, which spans z = 8 to 12.
    EXPECT_FALSE(physics::Raycast({0, 0, 9}, kForward));
    // Also clears the spot for the next round, whose collider is put in the same place.
    collider->SetEnabled(false);
    EXPECT_FALSE(physics::Raycast({}, kForward));
  }
}

TEST_F(QueriesTest, MeshColliderTakesTheShapeOfItsModel) {
  const Ref<Collider> collider =
      Spawn<Collider>(R"({"components": [{"type": "MeshCollider", "model": "cars/pebble"}]})");
  const Bounds& bounds = LoadAsset<Model>("cars/pebble")->GetBounds();
  EXPECT_THAT(collider->WorldBounds().Size(), IsNear(bounds.Size(), 0.01f));
  EXPECT_TRUE(physics::Raycast(bounds.Center() + kUp * 50.0f, -kUp));
}

TEST_F(QueriesTest, MasksAndTriggersChooseWhatIsSeen) {
  const Ref<BoxCollider> far = test::AddBox({0, 0, 9}, Vec3(1));
  const Ref<BoxCollider> trigger = test::AddBox({0, 0, 6}, Vec3(1));
  trigger->SetTrigger(true);
  test::AddBox({0, 0, 3}, Vec3(1))->Object().SetLayer(LayerNamed("IgnoreRaycast"));

  // The nearest box is on a layer the default mask leaves out. The other two come nearest first,
  // the trigger among them.
  const HitList<RaycastHit> hits = physics::RaycastAll({}, kForward);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider, trigger);
  EXPECT_EQ(
      physics::Raycast({}, kForward, 20, physics::kDefaultQueryLayers, Triggers::Ignore)->collider,
      far);
  // Boxes at z = 3 and 9 have faces 2.5 away, within the radius. Unlike the rays, the overlap also
  // finds the one on the ignored layer.
  EXPECT_EQ(physics::OverlapSphere({0, 0, 6}, 2.6f).size(), 3u);
  // The trigger's nearest edge is hypot(0.8, 0.8) = 1.13 away, out of reach although the bounds of
  // both overlap.
  EXPECT_EQ(physics::OverlapSphere({1.3f, 1.3f, 6}, 1).size(), 0u);
  EXPECT_EQ(physics::OverlapBox({0, 0, 6}, {3, 1, 1}, Quat()).size(), 1u);
  // The extents are halves: turned by 90 degrees, the 3 lies along z and reaches from 3 to 9, into
  // all three boxes.
  EXPECT_EQ(physics::OverlapBox({0, 0, 6}, {3, 1, 1}, FromEuler({0, 90, 0})).size(), 3u);

  // Many more than the other queries find, to show that the list of hits isn't cut short.
  for (int i = 0; i < 100; ++i) test::AddBox({i * 0.1f, 50, 0}, Vec3(1));
  EXPECT_EQ(physics::OverlapSphere({0, 50, 0}, 20).size(), 100u);

  // What passes triggers by learns of one that turns solid, and of one that turns back.
  trigger->SetTrigger(false);
  const auto solidHit = [] {
    return physics::Raycast({}, kForward, 20, physics::kDefaultQueryLayers, Triggers::Ignore);
  };
  EXPECT_EQ(solidHit()->collider, trigger);
  trigger->SetTrigger(true);
  EXPECT_EQ(solidHit()->collider, far);
  // Also once it has moved, as what moves is kept apart from the scenery.
  trigger->Object().SetPosition({0, 0, 5});
  EXPECT_EQ(solidHit()->collider, far);
  trigger->SetTrigger(false);
  EXPECT_EQ(solidHit()->collider, trigger);
  // The front face of a 1 m box now centred at z = 5.
  EXPECT_NEAR(solidHit()->distance, 4.5f, 0.01f);
  trigger->SetTrigger(true);
  EXPECT_EQ(solidHit()->collider, far);
  EXPECT_EQ(physics::RaycastAll({}, kForward).size(), 2u);
}

// Spheres against spheres, boxes and triangles are measured directly, the rest searched for.
TEST_F(QueriesTest, OverlapsHoldToTheSurfaceOfEveryKindOfShape) {
  Spawn<Collider>(
      R"({"position": [0, 0, 10], "components": [{"type": "SphereCollider", "radius": 1}]})");
  const Ref<Collider> box = Spawn<Collider>(
      R"({"position": [10, 0, 0], "rotation": [0, 30, 0], "components": [{"type": "BoxCollider", "size": [2, 2, 2]}]})");
  Spawn<Collider>(
      R"({"position": [-20, 0, 0], "components": [{"type": "MeshCollider", "model": "ground/chequers"}]})");
  // Three metres along the box's own axis, so 2 m from its turned face.
  const Vec3 beside = box->Object().Position() - box->Object().Right() * 3.0f;
  struct Case {
    Vec3 center;
    float radius;
    size_t found;
  };
  // The sphere's surface is 3 - 1 = 2 m from the first centre. The last pair probes past the
  // mesh's rim: 1 m sideways and 0.5 down makes 1.118, between the two radii.
  for (const Case& probe : std::vector<Case>{{{0, 0, 7}, 1.95f, 0},
                                             {{0, 0, 7}, 2.05f, 1},
                                             {beside, 1.95f, 0},
                                             {beside, 2.05f, 1},
                                             {{-20, 1, 0}, 0.9f, 0},
                                             {{-20, 1, 0}, 1.1f, 1},
                                             {{-14, 0.5f, 0}, 1.05f, 0},
                                             {{-14, 0.5f, 0}, 1.2f, 1}}) {
    SCOPED_TRACE(
        fmt::format("{} {} {} r {}", probe.center.x, probe.center.y, probe.center.z, probe.radius));
    EXPECT_EQ(physics::OverlapSphere(probe.center, probe.radius).size(), probe.found);
  }
  // The box reaches z = 8.95, just short of the sphere's front at 9; the next one reaches 9.05.
  EXPECT_EQ(physics::OverlapBox({0, 0, 7}, {1, 1, 1.95f}, Quat()).size(), 0u);
  EXPECT_EQ(physics::OverlapBox({0, 0, 7}, {1, 1, 2.05f}, Quat()).size(), 1u);

  // Boxes against boxes: face to face, and a corner turned towards a face, whose rounding by the
  // collision margin keeps it 1.69 from the centre.
  const Quat turned = box->Object().Rotation();
  const Quat cornerwise = turned * FromEuler({0, 45, 0});
  const Vec3 center = box->Object().Position(), right = box->Object().Right();
  // The box's face is 1 m from its centre. This probe ends 1.05 from it, the next 0.95.
  EXPECT_TRUE(physics::OverlapBox(center - right * 2.0f, {0.95f, 0.5f, 0.5f}, turned).empty());
  EXPECT_EQ(physics::OverlapBox(center - right * 2.0f, {1.05f, 0.5f, 0.5f}, turned).size(), 1u);
  // The turned cube reaches 0.5 * sqrt(2) = 0.707 towards the face, so without rounding they would
  // touch at 1.707.
  EXPECT_TRUE(physics::OverlapBox(center - right * 1.74f, Vec3(0.5f), cornerwise).empty());
  EXPECT_EQ(physics::OverlapBox(center - right * 1.64f, Vec3(0.5f), cornerwise).size(), 1u);
  // Wholly inside, where no surfaces cross, still counts as overlapping.
  EXPECT_EQ(physics::OverlapBox(center, Vec3(0.2f), cornerwise).size(), 1u);
  // One holding the other's centre, either way round, and one whose centre lies just outside.
  EXPECT_EQ(physics::OverlapBox(center + right * 0.9f, Vec3(0.5f), cornerwise).size(), 1u);
  EXPECT_EQ(physics::OverlapBox(center + right * 3.0f, Vec3(5), cornerwise).size(), 1u);
  // The centre lies outside the face, but the probe reaches in to 0.97. The next one ends at 1.15
  // and misses.
  EXPECT_EQ(physics::OverlapBox(center - right * 1.02f, {0.05f, 0.5f, 0.5f}, turned).size(), 1u);
  EXPECT_TRUE(physics::OverlapBox(center - right * 1.2f, {0.05f, 0.5f, 0.5f}, turned).empty());
}

TEST_F(QueriesTest, SweepsAndBoxCastsFindTheMeshBelow) {
  test::AddMeshGround();
  const Ref<RigidBody> body = AddFloatingBox({3.3f, 10, 7});
  const auto swept = physics::Sweep(*body, -kUp);
  ASSERT_TRUE(swept);
  // From y = 10, less the body's half height of 0.5.
  EXPECT_NEAR(swept->distance, 9.5f, 0.005f);
  EXPECT_NEAR(swept->point.y, 0, 0.005f);
  EXPECT_FALSE(physics::Sweep(*body, kForward));

  // The cast box covers x = 3 to 5 and the body 2.8 to 3.8, so the body is met before the ground.
  EXPECT_EQ(physics::BoxCast({4, 20, 7}, Vec3(1), Quat(), -kUp)->body, body);
  body->SetDetectCollisions(false);
  // A body that detects no collisions is passed through: 20 - 1 = 19 down to the ground.
  EXPECT_NEAR(physics::BoxCast({4, 20, 7}, Vec3(1), Quat(), -kUp)->distance, 19, 0.005f);

  // From below, turned, and skimming just past: the floor's plane tells nothing apart.
  EXPECT_NEAR(physics::BoxCast({4, -5, 7}, Vec3(1), Quat(), kUp)->distance, 4, 0.005f);
  const Quat tilted = FromEuler({0, 0, 45});
  // The edge sits sqrt(2) below the centre, less the rounding of the collision margin.
  EXPECT_NEAR(physics::BoxCast({4, 5, 7}, Vec3(1), tilted, -kUp)->distance, 3.6f, 0.005f);
  // The underside stays 0.05 above the ground all the way; slanted downwards, the same box does
  // hit.
  EXPECT_FALSE(physics::BoxCast({4, 1.05f, 7}, Vec3(1), Quat(), kForward, 10));
  EXPECT_TRUE(physics::BoxCast({4, 1.05f, 7}, Vec3(1), Quat(), Normalized({0, -1, 1}), 10));

  // Past a box, just clear of it and into its side, and stopping short of it.
  test::AddBox({30, 5, 20}, Vec3(2));
  // The obstacle ends at x = 31 and the cast box's side is at 31.02. At 31.3 it overlaps by 0.2
  // and stops after 20 - 1 - 0.5 = 18.5.
  EXPECT_FALSE(physics::BoxCast({31.52f, 5, 0}, Vec3(0.5f), Quat(), kForward, 40));
  EXPECT_NEAR(physics::BoxCast({31.3f, 5, 0}, Vec3(0.5f), Quat(), kForward, 40)->distance, 18.5f,
              0.005f);
  EXPECT_FALSE(physics::BoxCast({30, 5, 0}, Vec3(0.5f), Quat(), kForward, 18.4f));
}

// Rays cast together, as a car's wheels are, each meet what that ray alone would meet: the
// nearest of a mesh, boxes standing on it, triggers they skip and bodies that move.
TEST_F(QueriesTest, RaysCastTogetherHitWhatEachAloneWould) {
  test::AddMeshGround();
  // A fixed seed gives the same scene and rays on each run, so a failure can be repeated.
  Random dice(7);
  for (int i = 0; i < 60; ++i) {
    const Ref<BoxCollider> box =
        test::AddBox({dice.Range(-20.0f, 20.0f), dice.Range(0.0f, 2.0f), dice.Range(-20.0f, 20.0f)},
                     {dice.Range(0.2f, 3.0f), dice.Range(0.2f, 3.0f), dice.Range(0.2f, 3.0f)});
    if (i % 7 == 0) box->SetTrigger(true);
  }
  for (int i = 0; i < 10; ++i) {
    AddFloatingBox({dice.Range(-20.0f, 20.0f), dice.Range(0.5f, 3.0f), dice.Range(-20.0f, 20.0f)});
  }
  Step();

  for (const size_t count : {1, 4, 9}) {
    for (int group = 0; group < 50; ++group) {
      SCOPED_TRACE(fmt::format("{} rays, group {}", count, group));
      const Vec3 around(dice.Range(-22.0f, 22.0f), dice.Range(1.0f, 5.0f),
                        dice.Range(-22.0f, 22.0f));
      std::vector<physics::Ray> rays;
      for (size_t i = 0; i < count; ++i) {
        const Vec3 direction(dice.Range(-0.3f, 0.3f), -1, dice.Range(-0.3f, 0.3f));
        // Origins stay within 2 m of a shared point, so the rays of a group cross the same
        // neighbourhood. The third ray has no direction at all, and a group must treat it just as
        // a single cast does.
        rays.push_back({around + Vec3(dice.Range(-2.0f, 2.0f), 0, dice.Range(-2.0f, 2.0f)),
                        i == 2 ? Vec3(0) : direction, dice.Range(0.5f, 6.0f)});
      }
      // Filled with hits beforehand, so that a miss has to be written and can't pass by being left
      // alone.
      std::vector<std::optional<RaycastHit>> hits(count, RaycastHit{});
      physics::RaycastEach(rays, hits, physics::kDefaultQueryLayers, Triggers::Ignore);
      for (size_t i = 0; i < count; ++i) {
        const auto alone = physics::Raycast(rays[i].origin, rays[i].direction, rays[i].maxDistance,
                                            physics::kDefaultQueryLayers, Triggers::Ignore);
        ASSERT_EQ(hits[i].has_value(), alone.has_value()) << i;
        if (!alone) continue;
        EXPECT_EQ(hits[i]->collider, alone->collider) << i;
        // Compared exactly, without tolerance: casting together may not change the result even by
        // rounding.
        EXPECT_EQ(hits[i]->distance, alone->distance) << i;
        EXPECT_EQ(hits[i]->normal, alone->normal) << i;
      }
    }
  }
}

}  // namespace
}  // namespace engine
