#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/navigation/mesh/nav_source.h"

namespace engine::navigation {

/// A point on the mesh.
struct Spot {
  dtPolyRef polygon;
  Vec3 position;
};

/// The baked ground, and the search for places on it.
class NavMesh {
 public:
  /// Throws `std::runtime_error` when the source gives no mesh.
  explicit NavMesh(NavSource bakedFrom);

  const NavSource& Source() const { return source; }
  dtNavMeshQuery& Query() { return query; }

  /// The spot nearest to `point`, no more than about `range` away. With `reachableFrom`, ground
  /// that is not joined to that polygon, such as a roof, does not count.
  std::optional<Spot> Nearest(Vec3 point, float range, const dtQueryFilter& filter,
                              dtPolyRef reachableFrom = 0) const;

 private:
  void NumberIslands();
  int IslandOf(dtPolyRef polygon) const { return islands[mesh->decodePolyIdPoly(polygon)]; }

  NavSource source;
  std::unique_ptr<dtNavMesh> mesh;
  dtNavMeshQuery query;
  std::vector<int> islands;
};

}  // namespace engine::navigation
