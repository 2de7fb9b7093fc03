#include "engine/physics/mesh_collider.h"

#include "engine/content/schema.h"
#include "engine/physics/simulation/geometry.h"

namespace engine {

void MeshCollider::Describe(Schema<MeshCollider>& schema) {
  schema.Extends<Collider>();
  // TODO(Model): describe a `Ref<Model> model` whose `Mesh()` serves while `mesh` is not set.
  schema.Field("convex", &MeshCollider::convex);
}

void MeshCollider::SetMesh(std::shared_ptr<const MeshData> value) {
  mesh = std::move(value);
  MarkReshaped();
}

void MeshCollider::SetConvex(bool value) {
  convex = value;
  MarkReshaped();
}

physics::Geometry MeshCollider::MakeGeometry(Vec3 scale) const {
  if (!mesh) return physics::MakeSphere(0);
  return convex ? physics::MakeHull(*mesh, scale) : physics::MakeTriangleMesh(*mesh, scale);
}

}  // namespace engine
