/*
 * When created, fetches the collision mesh for its kind of strip from the road and hands it to a
 * `MeshCollider`, which is added if need be.
 */
#include "engine/modelling/roads/road_collider.h"

#include "engine/content/schema.h"
#include "engine/modelling/roads/road_surface.h"
#include "engine/physics/mesh_collider.h"

namespace engine {

void RoadCollider::Describe(Schema<RoadCollider>& schema) {
  schema.Field("solid", &RoadCollider::solid);
}

void RoadCollider::OnCreate() {
  MeshData mesh = Object().GetComponentInParent<RoadSurface>()->BuildCollisionMesh(solid);
  // A road without such strips leaves the object without a new collider.
  if (mesh.indices.empty()) return;
  Object().GetOrAddComponent<MeshCollider>()->SetMesh(std::make_shared<MeshData>(std::move(mesh)));
}

}  // namespace engine
