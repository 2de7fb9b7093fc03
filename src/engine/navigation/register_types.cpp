/*
 * Makes the navigation surface, the agent and the area marker known to the registry that the
 * caller passes in.
 */
#include "engine/navigation/register_types.h"

#include "engine/content/type_registry.h"
#include "engine/navigation/nav_area_marker.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"

namespace engine {

void RegisterNavigationTypes(TypeRegistry& types) {
  types.Add<NavMeshSurface>();
  types.Add<NavMeshAgent>();
  types.Add<NavAreaMarker>();
}

}  // namespace engine
