#pragma once

#include "engine/physics/collider.h"

namespace engine {

class Model;
struct MeshData;

/// The triangles of a model: a hollow surface for ground and walls, which takes no part in a body's
/// mass and never touches another of its kind. With `convex`, the solid hull around them.
class MeshCollider final : public Collider {
 public:
  static void Describe(Schema<MeshCollider>& schema);

  /// For triangles that are made at run time; they take the place of the model's.
  void SetMesh(std::shared_ptr<const MeshData> value);
  void SetConvex(bool value);
  bool IsConvex() const override { return convex; }

 private:
  std::unique_ptr<btCollisionShape> MakeGeometry(Vec3 scale) const override;

  Ref<Model> model;
  bool convex = false;
  std::shared_ptr<const MeshData> mesh;
};

}  // namespace engine
