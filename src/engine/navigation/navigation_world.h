#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/navigation/nav_area.h"
#include "engine/scene/event.h"
#include "engine/scene/per_run.h"

namespace engine {
class NavMeshAgent;
class NavMeshSurface;
}  // namespace engine

namespace engine::navigation {

class NavMesh;
struct NavSource;

/// An agent as the others see it at the start of a frame's moves.
struct Neighbour {
  const NavMeshAgent* agent;
  Vec3 position;
  float radius;
};

/// Keeps the surfaces and the meshes last baked, and moves the agents every frame.
class NavigationWorld {
 public:
  static NavigationWorld& Get() { return Service<NavigationWorld>(); }
  NavigationWorld();

  void Add(NavMeshSurface& surface) { surfaces.push_back(&surface); }
  void Remove(NavMeshSurface& surface);
  void Add(NavMeshAgent& agent) { agents.push_back(&agent); }
  void Remove(NavMeshAgent& agent) { std::erase(agents, &agent); }

  std::span<NavMeshSurface* const> Surfaces() const { return surfaces; }
  /// Bakes only what is not among the last few meshes, so that returning to a scene is quick.
  std::shared_ptr<NavMesh> MeshFor(NavSource source);

  /// The point nearest to `point` on the island of the mesh where `member` stands: where one who
  /// is at `point`, on other ground or on none, steps onto the ground that `member` walks. None
  /// when no mesh is near `member`.
  std::optional<Vec3> NearestOnIslandOf(Vec3 member, Vec3 point,
                                        std::span<const NavArea> areas = kGroundAreas);

 private:
  void MoveAgents();

  std::vector<NavMeshSurface*> surfaces;
  std::vector<NavMeshAgent*> agents;
  std::vector<Neighbour> neighbours;
  /// The one used last is last.
  std::vector<std::shared_ptr<NavMesh>> recentMeshes;
  Subscription onFrame;
};

}  // namespace engine::navigation
