#include "engine/navigation/navigation_world.h"

#include <algorithm>

#include "engine/navigation/mesh/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/phase.h"
#include "engine/scene/time.h"

namespace engine::navigation {
namespace {

constexpr size_t kMeshesKept = 4;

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
  const auto known = std::ranges::find(recentMeshes, source, &NavMesh::Source);
  const std::shared_ptr<NavMesh> mesh =
      known != recentMeshes.end() ? *known : std::make_shared<NavMesh>(std::move(source));
  std::erase(recentMeshes, mesh);
  recentMeshes.push_back(mesh);
  if (recentMeshes.size() > kMeshesKept) recentMeshes.erase(recentMeshes.begin());
  return mesh;
}

void NavigationWorld::MoveAgents() {
  if (Time::Delta() <= 0) return;
  neighbours.clear();
  for (NavMeshAgent* agent : agents) {
    if (agent->IsOnNavMesh()) neighbours.push_back({agent, agent->NextPosition(), agent->radius});
  }
  for (NavMeshAgent* agent : agents) agent->Advance(Time::Delta(), neighbours);
}

}  // namespace engine::navigation
