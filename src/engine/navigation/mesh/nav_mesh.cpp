/*
 * Bakes a source into a mesh and finds the spot on it nearest to a point. Once, at construction,
 * the polygons are numbered by island, so that a query can tell unjoined ground by comparing two
 * numbers instead of searching for a way.
 */
#include "engine/navigation/mesh/nav_mesh.h"

#include <algorithm>
#include <utility>

#include "engine/navigation/mesh/nav_bake.h"

namespace engine::navigation {
namespace {

constexpr int kSearchNodes = 8192;
constexpr float kFirstSearchRange = 1;

/// Passes each polygon of a query to a function.
template <class Visit>
struct PolygonVisitor : dtPolyQuery {
  explicit PolygonVisitor(Visit visit) : visit(visit) {}

  void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
    std::for_each_n(polygons, count, visit);
  }

  Visit visit;
};

}  // namespace

// `source` is declared before `mesh` and so is filled first; the bake reads the member, as the
// parameter has been moved from.
NavMesh::NavMesh(NavSource bakedFrom) : source(std::move(bakedFrom)), mesh(Bake(source)) {
  query.init(mesh.get(), kSearchNodes);
  NumberIslands();
}

void NavMesh::NumberIslands() {
  const dtMeshTile& tile = *std::as_const(*mesh).getTile(0);
  islands.assign(tile.header->polyCount, -1);
  for (int seed = 0; seed < tile.header->polyCount; ++seed) {
    std::vector<int> open{seed};
    while (!open.empty()) {
      const int index = open.back();
      open.pop_back();
      // Several neighbours may have pushed the same polygon.
      if (islands[index] >= 0) continue;
      // An island bears the lowest index in it: if 0 and 1 are joined and 2 stands alone, the
      // numbers are 0, 0, 2.
      islands[index] = seed;
      const dtPoly& polygon = tile.polys[index];
      for (int edge = 0; edge < polygon.vertCount; ++edge) {
        // Detour stores a neighbour's index plus one, and 0 for an edge without one.
        if (polygon.neis[edge] != 0) open.push_back(polygon.neis[edge] - 1);
      }
    }
  }
}

std::optional<Spot> NavMesh::Nearest(Vec3 point, float range, const dtQueryFilter& filter,
                                     dtPolyRef reachableFrom) const {
  if (!IsFinite(point)) return std::nullopt;
  std::optional<Spot> nearest;
  float distance = kInfinity;
  PolygonVisitor visitor([&](dtPolyRef polygon) {
    if (reachableFrom && IslandOf(polygon) != IslandOf(reachableFrom)) return;
    Vec3 closest;
    query.closestPointOnPoly(polygon, &point.x, &closest.x, nullptr);
    if (Distance(point, closest) >= distance) return;
    distance = Distance(point, closest);
    nearest = Spot{polygon, closest};
  });
  // The box grows fourfold up to the range: with 10 it reaches 1, 4, then 10.
  for (float reach = std::min(kFirstSearchRange, range);; reach = std::min(reach * 4, range)) {
    const Vec3 halfSize(reach);
    query.queryPolygons(&point.x, &halfSize.x, &filter, &visitor);
    // Whatever lies outside the box is farther than `reach`, so a hit within `reach` is the
    // nearest. One at 1.5, in a corner of the first box, might be beaten from outside and has to
    // wait for the next.
    if (distance <= reach) return nearest;
    if (reach >= range) return std::nullopt;
  }
}

}  // namespace engine::navigation
