#pragma once

#include "engine/physics/joint.h"

namespace engine {

/// A rope: the bodies move freely until their anchors are `limit` metres apart.
class LimitJoint final : public Joint {
 public:
  static void Describe(Schema<LimitJoint>& schema);

  float limit = 0;
  /// In newtons per metre beyond the limit. At 0 the limit is rigid.
  float spring = 0;
  float damper = 0;

 private:
  void SetKindOf(physics::Constraint& constraint) const override;
};

}  // namespace engine
