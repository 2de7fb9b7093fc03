#pragma once

#include "framework/engine_names.h"

namespace game {

/// The road of a track: the spline that laps, places and resets are measured along.
class Road : public Component {
 public:
  /// Before the checkpoints and the grid, which project onto it as they start.
  static constexpr int kOrder = -100;

  void OnCreate() override;

  /// The fraction, 0 to 1, of the whole road at which the point lies.
  double ProjectToRoad(Vec3 point) const;

  /// The last one created. It outlives its track, until the next one replaces it.
  static inline Ref<Road> Instance;

  Ref<Spline> splineComputer;
};

}  // namespace game
