#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Spline;

/// Spreads copies of templates evenly along a spline, as children of its object. A new spline or
/// count replaces them before the frame is drawn.
class SplineSpawner : public Component {
 public:
  static void Describe(Schema<SplineSpawner>& schema);

  void OnLateUpdate() override;

  void SetSpline(Ref<Spline> value);
  /// A negative count is none.
  void SetCount(int value);
  const std::vector<Ref<SceneObject>>& Spawned() const { return spawned; }

 private:
  void Respawn();

  Ref<Spline> spline;
  /// The copies take these in turn, and likewise the offsets (right, up, forward).
  std::vector<Template<>> templates;
  std::vector<Vec3> offsets;
  int count = 0;
  /// The stretch to use, in fractions. Each copy stands in the middle of its share of it.
  double from = 0;
  double to = 1;

  std::vector<Ref<SceneObject>> spawned;
  bool upToDate = false;
};

}  // namespace engine
