#pragma once

#include <vector>

#include "framework/engine_names.h"

namespace game {

class GridSpawn;

/// The slots below it, sorted from the front of the grid, which is furthest along the road, to
/// the rear.
class StartingGrid : public Component {
 public:
  /// After the road, before the mode, which places the cars as it starts.
  static constexpr int kOrder = -90;

  void OnStart() override;

  /// -1 for a place that is not a slot.
  int GetGridNumber(const SceneObject& spawnTransform) const;

  std::vector<Ref<SceneObject>> sortedGrid;
  std::vector<Ref<SceneObject>> reversedGrid;
  std::vector<Ref<GridSpawn>> gridSpawns;
  /// The road fractions of the rearmost and of the front slot.
  double startSplinePosition = 0;
  double endSplinePosition = 0;
};

}  // namespace game
