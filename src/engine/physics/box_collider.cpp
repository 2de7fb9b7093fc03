/*
 * Builds a collider's box from `size` and the object's scale, multiplied part by part.
 */
#include "engine/physics/box_collider.h"

#include "engine/content/schema.h"
#include "engine/physics/simulation/geometry.h"

namespace engine {

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
  schema.Extends<Collider>();
  schema.Field("size", &BoxCollider::size);
}

void BoxCollider::SetSize(Vec3 value) {
  size = value;
  // A plain `MarkStale` would keep the old geometry, as the scale has not changed.
  MarkReshaped();
}

physics::Geometry BoxCollider::MakeGeometry(Vec3 scale) const {
  return physics::MakeBox(size * scale);
}

}  // namespace engine
