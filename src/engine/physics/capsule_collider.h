/*
 * A capsule collider along one of its object's axes, whose form is set through its described
 * fields.
 */
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
 public:
  // The values serve as indices into a scale vector, so they must stay 0, 1 and 2.
  enum class Axis { X, Y, Z };

  static void Describe(Schema<CapsuleCollider>& schema);

  float Radius() const { return radius; }
  /// From tip to tip.
  float Height() const { return height; }

 private:
  std::unique_ptr<btCollisionShape> MakeGeometry(Vec3 scale) const override;

  float radius = 0.5f;
  float height = 2;
  Axis axis = Axis::Y;
};

}  // namespace engine
