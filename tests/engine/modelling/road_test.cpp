/*
 * Spawns roads, scattered trees, a model collider and the gallery scene into a test world, then
 * checks them through raycasts, built meshes and object positions. The road's centre line runs at
 * x = 100, so how far something lies from it is the difference of its x from 100. The scatter case
 * spawns the road first, since the trees are measured against it.
 */
#include <fmt/format.h>

#include "engine/modelling/roads/road_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/scene/scenes.h"
#include "support/world_test.h"

namespace engine {
namespace {

class RoadTest : public test::WorldTest {
 protected:
  /// A straight of 60 metres along Z, 14 wide.
  Ref<RoadSurface> SpawnStraight(float height = 0, float bank = 0) {
    return Spawn<RoadSurface>(
        fmt::format(R"({{"template": "roads/solid_road", "position": [100, 0, 0],
        "with": {{"path": {{"points": [[0, {0}, 0, {1}], [0, {0}, 60, {1}]]}}}}}})",
                    height, bank));
  }

  // Trees of an earlier call stay in the world, so calling twice with one seed also shows that
  // they don't displace the new ones.
  std::vector<Vec3> ScatteredPlaces(int seed) {
    const auto trees = Spawn(fmt::format(R"({{"position": [100, 0, 30], "components": [{{
        "type": "Scatter", "models": ["nature/tree"], "count": 40, "seed": {}, "area": [50, 50],
        "spacing": 3, "clearance": 2, "keepOut": [[20, 0, 10, 50]]}}]}})",
                                         seed));
    std::vector<Vec3> places;
    for (const Ref<SceneObject>& tree : trees->Children()) places.push_back(tree->Position());
    return places;
  }
};

TEST_F(RoadTest, AsphaltVergesAndWallsAreSeparateColliders) {
  SpawnStraight();
  const auto nameAt = [](Vec3 origin, Vec3 direction) {
    const auto hit = physics::Raycast(origin, direction);
    return hit ? hit->collider->Object().Name() : "";
  };
  // The asphalt ends 7 m from the centre, at x = 107 and x = 93, so 106.5 is still on it and 92 is
  // a metre past it.
  EXPECT_EQ(nameAt({106.5f, 5, 31}, -kUp), "Asphalt");
  EXPECT_EQ(nameAt({92, 5, 31}, -kUp), "Verges");
  EXPECT_EQ(nameAt({100, 0.5f, 31}, kRight), "Walls");
  EXPECT_EQ(nameAt({100, 0.5f, 31}, -kRight), "Walls");
}

TEST_F(RoadTest, ARaisedBankedRoadLeansAndItsEmbankmentReachesTheGround) {
  const MeshData mesh = SpawnStraight(6, 10)->BuildMesh();
  // The bank lowers this side by 5 * tan(10°) = 0.88, from 6.04 to about 5.16.
  EXPECT_NEAR(physics::Raycast({105, 20, 31}, -kUp).value().point.y,
              6.04f - 5 * std::tan(Radians(10)), 0.02f);
  const auto height = [](const Vertex& vertex) { return vertex.position.y; };
  EXPECT_NEAR(height(*std::ranges::min_element(mesh.vertices, {}, height)), -0.1f, 1e-4f);
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto at = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
    EXPECT_GT(Normalized(Cross(at(1) - at(0), at(2) - at(0))).y, -0.2f) << "faces down";
  }
}

TEST_F(RoadTest, AStraightCollidesAsOneFaceWhateverItsStripes) {
  // Six indices are two triangles, a single quad for the whole length.
  EXPECT_EQ(SpawnStraight()->BuildCollisionMesh(RoadStrip::Solid::Road).indices.size(), 6);
}

TEST_F(RoadTest, ScatterFollowsItsSeedAndKeepsClear) {
  SpawnStraight();
  const std::vector<Vec3> places = ScatteredPlaces(1);
  ASSERT_EQ(places.size(), 40);
  EXPECT_EQ(ScatteredPlaces(1), places);
  EXPECT_NE(ScatteredPlaces(2), places);
  for (const Vec3 place : places) {
    // Half the road's width of 14 plus the clearance of 2.
    EXPECT_GE(std::abs(place.x - 100), 9) << "on the road";
    // The rectangle's centre is 20 m from the scatter's and it is 10 wide: 100 + 20 - 5 = 115.
    EXPECT_LE(place.x, 115) << "in the rectangle to keep out of";
    // The count includes the tree itself, hence 1 and not 0.
    EXPECT_EQ(std::ranges::count_if(places, [&](Vec3 other) { return Distance(place, other) < 3; }),
              1);
  }
}

TEST_F(RoadTest, AModelServesAsACollider) {
  Spawn(R"({"components": [{"type": "MeshCollider", "model": "props/crate"}]})");
  EXPECT_NEAR(physics::Raycast({0.45f, 5, 0}, -kUp).value().point.y, 1, 0.02f);
}

TEST_F(RoadTest, TheGallerysCarDrivesAndItsPeopleWalk) {
  Scenes::LoadNow("gallery");
  RunFor(0.5);
  const Ref<SceneObject> car = FindObject("Stinger");
  const Ref<SceneObject> leg = FindObject("Walker1")->FindDescendant("LegLeft");
  const Vec3 start = car->Position();
  const Quat stride = leg->LocalRotation();
  RunFor(0.45);
  EXPECT_GT(Distance(car->Position(), start), 2);
  EXPECT_GT(Angle(leg->LocalRotation(), stride), 20);
}

}  // namespace
}  // namespace engine
