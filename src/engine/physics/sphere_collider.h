#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// Stays round, by the largest part of its object's scale.
class SphereCollider final : public Collider {
 public:
  static void Describe(Schema<SphereCollider>& schema);

  float Radius() const { return radius; }
  void SetRadius(float value);

 private:
  std::unique_ptr<btCollisionShape> MakeGeometry(Vec3 scale) const override;

  float radius = 0.5f;
};

}  // namespace engine
