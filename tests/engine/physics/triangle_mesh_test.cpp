#include "engine/physics/simulation/triangle_mesh.h"

#include <random>
#include <utility>
#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <gtest/gtest.h>

namespace engine::physics {
namespace {

using Visit = std::pair<int, int>;

struct Recorder : btTriangleCallback {
  std::vector<Visit> visits;
  std::vector<btVector3> corners;

  void processTriangle(btVector3* triangle, int part, int index) override {
    visits.emplace_back(part, index);
    corners.insert(corners.end(), triangle, triangle + 3);
  }
};

struct Hits : btTriangleRaycastCallback {
  using btTriangleRaycastCallback::btTriangleRaycastCallback;
  std::vector<std::pair<int, float>> hits;
  btVector3 normal{0, 0, 0};

  btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int index) override {
    hits.emplace_back(index, fraction);
    normal = hitNormal;
    return fraction;
  }
};

/// A hilly loop of road with a wall along its outer edge, and a scatter of loose triangles.
std::vector<Vec3> RoadLoop() {
  std::vector<Vec3> corners;
  const auto ring = [](float angle, float radius, float lift) {
    return Vec3(std::cos(angle) * radius, 4 * std::sin(angle * 5) + lift,
                std::sin(angle) * radius * 0.7f);
  };
  constexpr int kSteps = 1500;
  for (int step = 0; step < kSteps; ++step) {
    const float a = step * 6.2831853f / kSteps, b = (step + 1) * 6.2831853f / kSteps;
    for (int lane = 0; lane < 3; ++lane) {
      const float inner = 200.0f + lane * 5, outer = inner + 5;
      const Vec3 p = ring(a, inner, 0), q = ring(a, outer, 0), r = ring(b, inner, 0),
                 s = ring(b, outer, 0);
      corners.insert(corners.end(), {p, r, q, q, r, s});
    }
    const Vec3 foot = ring(a, 215, 0), top = ring(a, 215, 3), nextFoot = ring(b, 215, 0),
               nextTop = ring(b, 215, 3);
    corners.insert(corners.end(), {foot, top, nextFoot, nextFoot, top, nextTop});
  }
  // A straight of square tiles, whose edges and corners rays hit exactly.
  for (int x = -5; x < 5; ++x) {
    for (int z = 0; z < 40; ++z) {
      const Vec3 p(x, 0, z), q(x + 1, 0, z), r(x, 0, z + 1), s(x + 1, 0, z + 1);
      corners.insert(corners.end(), {p, r, q, q, r, s});
    }
  }
  std::mt19937 random(7);
  std::uniform_real_distribution<float> across(-260, 260), size(-20, 20);
  for (int i = 0; i < 300; ++i) {
    const Vec3 at(across(random), size(random), across(random));
    corners.insert(corners.end(), {at, at + Vec3(size(random), size(random), size(random)),
                                   at + Vec3(size(random), size(random), size(random))});
  }
  return corners;
}

class TriangleMeshTest : public testing::Test {
 protected:
  TriangleMesh mesh{RoadLoop()};
  std::mt19937 random{3};

  /// Half of them just over the road, and some over the tiles' edges.
  btVector3 AnyPoint() {
    std::uniform_real_distribution<float> across(-280, 280), height(-15, 15), angle(0, 6.2831853f),
        radius(195, 220), above(0, 2), tile(-5, 5);
    if (random() % 8 == 0) {
      const float x = tile(random), z = tile(random) * 4 + 20;
      return {random() % 2 ? std::round(x) : x, above(random), random() % 2 ? std::round(z) : z};
    }
    if (random() % 2) return {across(random), height(random), across(random)};
    const float a = angle(random), r = radius(random);
    return {std::cos(a) * r, 4 * std::sin(a * 5) + above(random), std::sin(a) * r * 0.7f};
  }
};

// Every small region, and a few that span the track, meets the very triangles that the tree's own
// walk meets, with the same corners and in the same order.
TEST_F(TriangleMeshTest, RegionsVisitWhatTheTreeVisitsInItsOrder) {
  std::uniform_real_distribution<float> reach(0, 8);
  int nonEmpty = 0;
  for (int query = 0; query < 4000; ++query) {
    const btVector3 center = AnyPoint();
    const float grow = query % 100 == 0 ? 200 : 1;
    const btVector3 half(reach(random) * grow, reach(random), reach(random) * grow);
    Recorder fast, tree;
    mesh.processAllTriangles(&fast, center - half, center + half);
    mesh.btBvhTriangleMeshShape::processAllTriangles(&tree, center - half, center + half);
    ASSERT_EQ(fast.visits, tree.visits) << "query " << query;
    ASSERT_EQ(fast.corners, tree.corners) << "query " << query;
    nonEmpty += !tree.visits.empty();
  }
  EXPECT_GT(nonEmpty, 200);
}

// Cars driving round the loop ask about much the same ground again and again, each for its body
// and its cast ahead, and more of them than the mesh keeps regions for; some leave the road.
TEST_F(TriangleMeshTest, RegionsOfShapesDrivingRoundMeetWhatTheTreeMeets) {
  constexpr int kCars = 20;
  std::uniform_real_distribution<float> jitter(-0.3f, 0.3f), speed(0.2f, 1.6f);
  std::vector<float> angles(kCars), lanes(kCars);
  for (int car = 0; car < kCars; ++car) {
    angles[car] = car * 0.05f;
    lanes[car] = 200 + car % 4 * 6.0f;
  }
  int nonEmpty = 0;
  for (int step = 0; step < 300; ++step) {
    for (int car = 0; car < kCars; ++car) {
      const float travel = speed(random);
      angles[car] += travel / lanes[car];
      // Now and then a car jumps, as one that is put back on the road does.
      if (step % 97 == car) angles[car] += 1;
      const float a = angles[car], r = lanes[car] + jitter(random);
      const btVector3 center(std::cos(a) * r, 4 * std::sin(a * 5) + 0.3f, std::sin(a) * r * 0.7f);
      const btVector3 half(1.1f, 0.5f, 1.1f), ahead(-std::sin(a) * travel, 0, std::cos(a) * travel);
      btVector3 low = center - half, high = center + half;
      const std::pair<btVector3, btVector3> regions[] = {
          {low, high},
          {low - btVector3(0.04f, 0.04f, 0.04f), high + btVector3(0.04f, 0.04f, 0.04f)}};
      low.setMin(low + ahead);
      high.setMax(high + ahead);
      for (const auto& [min, max] : {regions[0], regions[1], std::pair(low, high)}) {
        Recorder fast, tree;
        mesh.processAllTriangles(&fast, min, max);
        mesh.btBvhTriangleMeshShape::processAllTriangles(&tree, min, max);
        ASSERT_EQ(fast.visits, tree.visits) << "step " << step << ", car " << car;
        ASSERT_EQ(fast.corners, tree.corners) << "step " << step << ", car " << car;
        nonEmpty += !tree.visits.empty();
      }
    }
  }
  EXPECT_GT(nonEmpty, 10000);
}

// Rays of every length and direction, most of them short and downward as a wheel's are.
TEST_F(TriangleMeshTest, RaysFindTheSameNearestHitAsTheTree) {
  std::uniform_real_distribution<float> unit(-1, 1), length(0.2f, 3);
  int hit = 0;
  for (int query = 0; query < 6000; ++query) {
    const btVector3 from = AnyPoint();
    btVector3 direction(0, -1, 0);
    float reach = length(random);
    if (query % 3 == 0) direction = btVector3(unit(random), unit(random), unit(random));
    if (query % 50 == 0) reach *= 200;
    if (direction.length2() < 1e-4f) continue;
    const btVector3 to = from + direction.normalized() * reach;
    const auto flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    Hits fast(from, to, flags), tree(from, to, flags);
    mesh.CastRay(fast, from, to);
    mesh.performRaycast(&tree, from, to);
    ASSERT_EQ(fast.hits, tree.hits) << "query " << query;
    ASSERT_EQ(fast.normal, tree.normal) << "query " << query;
    hit += !tree.hits.empty();
  }
  EXPECT_GT(hit, 300);
}

// Bullet takes a ray that passes a hair outside a large triangle as a hit, unless the ray misses
// the triangle's box, as it may just beyond an edge that runs along an axis.
TEST(TriangleMeshEdgesTest, RaysJustBesideLongEdgesFindWhatTheTreeFinds) {
  std::vector<Vec3> corners;
  for (int x = 0; x < 6; ++x) {
    for (int z = 0; z < 6; ++z) {
      const Vec3 p(x * 100, 0, z * 100), q(p.x + 100, 0, p.z), r(p.x, 0, p.z + 100),
          s(p.x + 100, 0, p.z + 100);
      corners.insert(corners.end(), {p, r, q, q, r, s});
    }
  }
  corners.insert(corners.end(), {{-3.7f, -9, -1.3f}, {0, 13.1f, 607.9f}, {611.3f, 0, 0}});
  TriangleMesh mesh(corners);
  std::mt19937 random(5);
  std::uniform_real_distribution<float> beside(-0.02f, 0.02f), along(0, 600);
  std::uniform_int_distribution<int> line(0, 6);
  for (int query = 0; query < 20000; ++query) {
    float x = along(random), z = static_cast<float>(line(random) * 100) + beside(random);
    if (query % 2) std::swap(x, z);
    const btVector3 from(x, 1, z), to(x, -1, z);
    const auto flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    Hits fast(from, to, flags), tree(from, to, flags);
    mesh.CastRay(fast, from, to);
    mesh.performRaycast(&tree, from, to);
    ASSERT_EQ(fast.hits, tree.hits) << "query " << query;
  }
}

}  // namespace
}  // namespace engine::physics
