/*
 * Makes the joint's constraint a weld, which takes no settings of its own.
 */
#include "engine/physics/fixed_joint.h"

#include "engine/physics/simulation/constraint.h"

namespace engine {

void FixedJoint::SetKindOf(physics::Constraint& constraint) const {
  constraint.kind = physics::Constraint::Weld{};
}

}  // namespace engine
