#pragma once

#include "engine/physics/joint.h"

namespace engine {

/// Holds the anchors together and lets neither body turn against the other.
class FixedJoint final : public Joint {
 private:
  void SetKindOf(physics::Constraint& constraint) const override;
};

}  // namespace engine
