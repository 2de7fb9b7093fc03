/*
 * Builds a collider's capsule from its radius, height and axis, fitted to the object's scale.
 */
#include "engine/physics/capsule_collider.h"

#include "engine/content/schema.h"
#include "engine/physics/simulation/geometry.h"

namespace engine {

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
  schema.Extends<Collider>();
  schema.Field("radius", &CapsuleCollider::radius);
  schema.Field("height", &CapsuleCollider::height);
  schema.Field("axis", &CapsuleCollider::axis);
}

physics::Geometry CapsuleCollider::MakeGeometry(Vec3 scale) const {
  scale = glm::abs(scale);
  const int along = static_cast<int>(axis);
  // A capsule stays round, so the larger cross scale wins: along Y, a scale of (2, 3, -4) turns
  // radius 0.5 into 2 and height 2 into 6.
  const float across = std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  return physics::MakeCapsule(radius * across, height * scale[along], along);
}

}  // namespace engine
