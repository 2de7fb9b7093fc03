/*
 * Describes the hinge's fields and turns them into a hinge constraint whenever the joint
 * refreshes.
 */
#include "engine/physics/hinge_joint.h"

#include "engine/content/schema.h"
#include "engine/physics/simulation/constraint.h"

namespace engine {

void HingeJoint::Describe(Schema<HingeJoint>& schema) {
  schema.Extends<Joint>();
  schema.Field("axis", &HingeJoint::axis);
  schema.Field("motorSpeed", &HingeJoint::motorSpeed);
  schema.Field("motorForce", &HingeJoint::motorForce);
}

void HingeJoint::SetKindOf(physics::Constraint& constraint) const {
  // Since motorForce loses its sign, -5 acts as 5, and only motorSpeed and axis decide which way
  // the motor turns.
  constraint.kind =
      physics::Constraint::Hinge{Normalized(axis), Radians(motorSpeed), std::abs(motorForce)};
}

}  // namespace engine
