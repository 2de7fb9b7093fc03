/*
 * Looks for the ground under a point, trying the surfaces from last to first.
 */
#include "engine/navigation/mesh/footing.h"

#include <ranges>

#include "engine/navigation/nav_mesh_surface.h"

namespace engine::navigation {

std::optional<Footing> FootingAt(std::span<NavMeshSurface* const> surfaces, Vec3 position,
                                 const dtQueryFilter& filter) {
  // The first hit ends the search, even if an earlier surface has ground nearer to the point.
  // Surfaces without a mesh are passed over.
  for (NavMeshSurface* surface : surfaces | std::views::reverse) {
    NavMesh* mesh = surface->Mesh().get();
    const std::optional<Spot> spot =
        mesh ? mesh->Nearest(position, kSnapRange, filter) : std::nullopt;
    if (spot) return Footing{surface, mesh, *spot};
  }
  return std::nullopt;
}

}  // namespace engine::navigation
