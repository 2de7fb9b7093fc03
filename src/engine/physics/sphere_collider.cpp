/*
 * Sizes a physics sphere from a radius and its object's scale, and marks the collider reshaped
 * when the radius is set.
 */
#include "engine/physics/sphere_collider.h"

#include "engine/content/schema.h"
#include "engine/physics/simulation/geometry.h"

namespace engine {

void SphereCollider::Describe(Schema<SphereCollider>& schema) {
  schema.Extends<Collider>();
  schema.Field("radius", &SphereCollider::radius);
}

void SphereCollider::SetRadius(float value) {
  radius = value;
  MarkReshaped();
}

physics::Geometry SphereCollider::MakeGeometry(Vec3 scale) const {
  scale = glm::abs(scale);
  // A mirrored axis counts by its size: radius 0.5 at scale (-3, 1, 2) gives 1.5.
  return physics::MakeSphere(radius * std::max({scale.x, scale.y, scale.z}));
}

}  // namespace engine
