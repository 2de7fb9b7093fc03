#pragma once

#include <optional>
#include <span>

#include "engine/navigation/mesh/nav_mesh.h"

namespace engine {
class NavMeshSurface;
}  // namespace engine

namespace engine::navigation {

/// How far from the mesh a point may be and still count as on it.
inline constexpr float kSnapRange = 10;

/// Where a point stands: the surface, its mesh, and the spot of that mesh nearest to the point.
struct Footing {
  NavMeshSurface* surface;
  NavMesh* mesh;
  Spot spot;
};

/// On the last of `surfaces` with ground within `kSnapRange` of `position`.
std::optional<Footing> FootingAt(std::span<NavMeshSurface* const> surfaces, Vec3 position,
                                 const dtQueryFilter& filter);

}  // namespace engine::navigation
