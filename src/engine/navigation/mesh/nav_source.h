#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/navigation/nav_area.h"

namespace engine::navigation {

/// All that goes into a bake: equal sources give equal meshes.
struct NavSource {
  struct Piece {
    /// Three per triangle, in the world.
    std::vector<Vec3> corners;
    NavArea area = NavArea::Walkable;
    /// A convex solid is filled, so that no floor is found inside it.
    bool isConvex = false;

    bool operator==(const Piece&) const = default;
  };

  float agentRadius;
  float agentHeight;
  float stepHeight;
  float maxSlope;
  float cellSize;
  std::vector<Piece> pieces;

  bool operator==(const NavSource&) const = default;
};

}  // namespace engine::navigation
