#pragma once

#include "engine/physics/joint.h"

namespace engine {

/// Holds the anchors together and lets the body turn about one axis, driven by a motor.
class HingeJoint final : public Joint {
 public:
  static void Describe(Schema<HingeJoint>& schema);

  /// In the body's own space.
  Vec3 axis = kRight;
  /// In degrees per second.
  float motorSpeed = 0;
  /// The most torque that the motor gives. At 0 the hinge swings freely.
  float motorForce = 0;

 private:
  void SetKindOf(physics::Constraint& constraint) const override;
};

}  // namespace engine
