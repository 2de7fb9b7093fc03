/*
 * Holds plain pointers to the registered surfaces and agents, which must be removed before they
 * die. Each `Phase::Agents` runs `MoveAgents`, which first puts every agent on the mesh and notes
 * its place, then advances them all against those notes. Meshes are shared by equal source and
 * kept in order of last use.
 */
#include "engine/navigation/navigation_world.h"

#include <algorithm>

#include "engine/navigation/mesh/footing.h"
#include "engine/navigation/mesh/nav_mesh.h"
#include "engine/navigation/mesh/route.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/phase.h"
#include "engine/scene/time.h"

namespace engine::navigation {
namespace {

constexpr size_t kMeshesKept = 4;
/// Covers the rounding of a distance measured twice.
constexpr float kRangeMargin = 0.01f;

}  // namespace

NavigationWorld::NavigationWorld()
    : onFrame(OnPhase(Phase::Agents).Subscribe([this] { MoveAgents(); })) {}

void NavigationWorld::Remove(NavMeshSurface& surface) {
  std::erase(surfaces, &surface);
  for (NavMeshAgent* agent : agents) {
    if (agent->surface == &surface) agent->LeaveMesh();
  }
}

std::shared_ptr<NavMesh> NavigationWorld::MeshFor(NavSource source) {
  // Compares whole sources, so a scene gathered again with the same colliders and settings gets
  // its old mesh back.
  const auto known = std::ranges::find(recentMeshes, source, &NavMesh::Source);
  const std::shared_ptr<NavMesh> mesh =
      known != recentMeshes.end() ? *known : std::make_shared<NavMesh>(std::move(source));
  // Taking the mesh out and adding it at the end keeps the front the longest unused. From A B C D,
  // asking for B gives A C D B, and a new E then drops A. The local pointer keeps the mesh alive
  // meanwhile.
  std::erase(recentMeshes, mesh);
  recentMeshes.push_back(mesh);
  if (recentMeshes.size() > kMeshesKept) recentMeshes.erase(recentMeshes.begin());
  return mesh;
}

std::optional<Vec3> NavigationWorld::NearestOnIslandOf(Vec3 member, Vec3 point,
                                                       std::span<const NavArea> areas) {
  const dtQueryFilter filter = Route::FilterFor(areas);
  const std::optional<Footing> island = FootingAt(surfaces, member, filter);
  if (!island) return std::nullopt;
  // The member's own spot is on the island, so nothing further off need be looked at.
  const float range = Distance(point, island->spot.position) + kRangeMargin;
  const std::optional<Spot> spot =
      island->mesh->Nearest(point, range, filter, island->spot.polygon);
  return spot ? std::optional(spot->position) : std::nullopt;
}

void NavigationWorld::MoveAgents() {
  if (Time::Delta() <= 0) return;
  neighbours.clear();
  for (NavMeshAgent* agent : agents) {
    // `IsOnNavMesh` also snaps the agent, which `Advance` relies on. All places are noted before
    // anyone moves, so avoidance sees the others alike whatever the order of agents.
    if (agent->IsOnNavMesh()) neighbours.push_back({agent, agent->NextPosition(), agent->radius});
  }
  for (NavMeshAgent* agent : agents) agent->Advance(Time::Delta(), neighbours);
}

}  // namespace engine::navigation
