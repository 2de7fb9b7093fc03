/*
 * Builds a mesh collider's geometry, a hull or a triangle mesh, and marks the collider as reshaped
 * when its mesh or convexity is set.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/content/schema.h"
#include "engine/modelling/model.h"
#include "engine/physics/simulation/geometry.h"

namespace engine {

void MeshCollider::Describe(Schema<MeshCollider>& schema) {
  schema.Extends<Collider>();
  schema.Field("model", &MeshCollider::model);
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
  // With no triangles to use, a sphere of radius 0 stands in, so there is still a geometry to
  // return.
  if (!mesh && !model) return physics::MakeSphere(0);
  const MeshData& triangles = mesh ? *mesh : model->Mesh();
  return convex ? physics::MakeHull(triangles, scale) : physics::MakeTriangleMesh(triangles, scale);
}

}  // namespace engine
