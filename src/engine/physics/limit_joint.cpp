/*
 * Describes the rope's fields and hands limit, spring and damper on unchanged, as a tether, each
 * time the joint refreshes.
 */
#include "engine/physics/limit_joint.h"

#include "engine/content/schema.h"
#include "engine/physics/simulation/constraint.h"

namespace engine {

void LimitJoint::Describe(Schema<LimitJoint>& schema) {
  schema.Extends<Joint>();
  schema.Field("limit", &LimitJoint::limit);
  schema.Field("spring", &LimitJoint::spring);
  schema.Field("damper", &LimitJoint::damper);
}

void LimitJoint::SetKindOf(physics::Constraint& constraint) const {
  constraint.kind = physics::Constraint::Tether{limit, spring, damper};
}

}  // namespace engine
