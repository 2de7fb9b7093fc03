/*
 * A box collider that can be resized while in use; the base class decides when `MakeGeometry` runs
 * and where the result is placed.
 */
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider final : public Collider {
 public:
  static void Describe(Schema<BoxCollider>& schema);

  /// In its object's own space.
  Vec3 Size() const { return size; }
  void SetSize(Vec3 value);

 private:
  std::unique_ptr<btCollisionShape> MakeGeometry(Vec3 scale) const override;

  Vec3 size{1};
};

}  // namespace engine
