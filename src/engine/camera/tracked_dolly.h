#pragma once

#include "engine/scene/component.h"

namespace engine {

class Spline;

/// Keeps the `VirtualCamera` of its object on a spline.
class TrackedDolly : public Component {
 public:
  static void Describe(Schema<TrackedDolly>& schema);

  float PathLength() const;

  Ref<Spline> spline;
  /// Metres from the spline's start.
  double distance = 0;
  /// Rolls to the place nearest to the camera's target, at the pace of its `followDamping`.
  bool autoDolly = false;
  /// Metres by which it then stays ahead of that place.
  float lead = 0;
  /// Right, up and forward of the spline.
  Vec3 offset{0};

 private:
  friend class VirtualCamera;

  void Roll(Ref<SceneObject> target, float closing);
};

}  // namespace engine
