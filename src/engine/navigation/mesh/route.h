#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include <DetourPathCorridor.h>

#include "engine/navigation/mesh/nav_mesh.h"

namespace engine::navigation {

/// A place on the mesh and the way from there to a destination, kept up to date as it moves.
class Route {
 public:
  Route(NavMesh& mesh, const dtQueryFilter& filter, const Spot& start);

  static dtQueryFilter FilterFor(std::span<const NavArea> areas);
  void SetAreas(std::span<const NavArea> areas);

  /// Leads to the reachable point nearest to `target`. False, and no way, when none is near.
  bool Plan(Vec3 target);
  void Clear();
  /// Walks straight towards `point`, sliding along the edge of the mesh where that is in the way.
  void Slide(Vec3 point);
  /// Goes to the spot nearest to `point`, wherever that is, and plans again from there.
  bool Jump(Vec3 point, float range);

  Vec3 Position() const { return ToVec3(corridor.getPos()); }
  bool HasWay() const { return destination.has_value(); }
  Vec3 End() const { return ToVec3(corridor.getTarget()); }
  /// The turns ahead, the last being the end unless the way is very long. Empty on arrival.
  std::span<const Vec3> Corners();
  /// The first few of `Corners`, all that a walker steers by.
  std::span<const Vec3> NearCorners() const { return {corners.data(), cornerCount}; }
  float RemainingDistance();
  /// At most `RemainingDistance`, and the same once every turn is known; known without looking
  /// past the near turns.
  float LeastRemainingDistance() const;
  bool RemainsAtLeast(float distance);

 private:
  static Vec3 ToVec3(const float* xyz) { return {xyz[0], xyz[1], xyz[2]}; }

  void TakeShortcut(Vec3 towards);
  /// Looks for no more than `most` turns: each frame only the near ones, and the rest when asked.
  void FindCorners(size_t most = kNearCornerCount);
  /// Whether the turns found last still hold: the way is as it was and the walker has only gone on
  /// towards the first of them.
  bool StillHasItsCorners() const;
  void MeasureRemainingDistance();

  static constexpr size_t kNearCornerCount = 4;

  NavMesh& mesh;
  dtQueryFilter filter;
  dtPathCorridor corridor;
  std::optional<Vec3> destination;
  std::array<Vec3, 64> corners;
  size_t cornerCount = 0;
  bool knowsAllCorners = true;
  float remainingDistance = 0;
  Vec3 lastShortcutFrom{0};
  /// Where the turns were looked for, and the way as it was then.
  Vec3 cornersFrom{0};
  dtPolyRef cornersFirstPolygon = 0;
  int cornersPathCount = 0;
  /// Kept only to spare an allocation with each shortcut.
  std::vector<dtPolyRef> pathBefore;
};

}  // namespace engine::navigation
