#pragma once

#include "engine/scene/component.h"

namespace engine {

class Spline;

/// Moves its object along a spline at a steady speed.
class SplineFollower : public Component {
 public:
  static void Describe(Schema<SplineFollower>& schema);

  void OnUpdate() override;

  float PathLength() const;

  Ref<Spline> spline;
  /// Metres a second; negative goes backwards.
  float followSpeed = 1;
  /// Metres from the spline's start.
  double distance = 0;

 private:
  /// Right, up and forward of the spline.
  Vec3 offset{0};
  bool faceForward = true;
  /// Starts over at the end of an open spline instead of stopping there.
  bool loop = false;
};

}  // namespace engine
