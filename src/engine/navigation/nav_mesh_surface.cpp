/*
 * Turns a scene's colliders into the source of a navigation mesh and holds the mesh while enabled.
 * `Mesh` does the work on first use: `Gather` collects the source and `NavigationWorld::MeshFor`
 * finds or bakes a mesh for it. Later calls return the same one, so colliders that change
 * afterwards go unnoticed until the surface is enabled again.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include <utility>

#include "engine/content/schema.h"
#include "engine/navigation/mesh/nav_source.h"
#include "engine/navigation/nav_area_marker.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation_world.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

namespace engine {

using navigation::NavigationWorld;

void NavMeshSurface::Describe(Schema<NavMeshSurface>& schema) {
  schema.Field("agentRadius", &NavMeshSurface::agentRadius);
  schema.Field("agentHeight", &NavMeshSurface::agentHeight);
  schema.Field("stepHeight", &NavMeshSurface::stepHeight);
  schema.Field("maxSlope", &NavMeshSurface::maxSlope);
  schema.Field("cellSize", &NavMeshSurface::cellSize);
  schema.Field("layers", &NavMeshSurface::layers);
}

void NavMeshSurface::OnEnable() { NavigationWorld::Get().Add(*this); }

void NavMeshSurface::OnDisable() {
  // Must come before the reset: it makes agents on this surface drop their routes, which hold a
  // plain reference to the mesh.
  NavigationWorld::Get().Remove(*this);
  mesh.reset();
  isBaked = false;
}

const std::shared_ptr<navigation::NavMesh>& NavMeshSurface::Mesh() {
  // The flag is set before the bake, so one that fails is not repeated on each call.
  if (!std::exchange(isBaked, true)) {
    Guarded(this, "its bake", [&] { mesh = NavigationWorld::Get().MeshFor(Gather()); });
  }
  return mesh;
}

navigation::NavSource NavMeshSurface::Gather() const {
  std::vector<Ref<Collider>> colliders;
  Object().GetScene().VisitUntil(Inactive::Skip, [&](SceneObject& object) {
    // An agent's own collider is no part of the ground.
    if (layers.Contains(object.Layer()) && !object.GetComponentInParent<NavMeshAgent>()) {
      object.AppendComponents(colliders);
    }
    return false;
  });

  navigation::NavSource source{agentRadius, agentHeight, stepHeight, maxSlope, cellSize};
  for (const Ref<Collider>& collider : colliders) {
    // The mesh stays as baked, so what a body may carry away is left out, as are triggers, which
    // are not solid.
    if (!collider->IsEnabled() || collider->IsTrigger() || collider->AttachedBody()) continue;
    const Ref<NavAreaMarker> marker = collider->Object().GetComponentInParent<NavAreaMarker>();
    source.pieces.push_back(
        {collider->Triangles(), marker ? marker->area : NavArea::Walkable, collider->IsConvex()});
  }
  return source;
}

}  // namespace engine
