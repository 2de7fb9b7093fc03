#pragma once

#include "framework/engine_names.h"

namespace game {

class StartingGrid;

/// What the racing mode reads of its track's `StartingGrid`, `CheckpointList` and `TrackSettings`:
/// the grid, the checkpoints in driving order and the laps. The line is checkpoint 0.
struct TrackLayout {
  struct Checkpoint {
    double trackPosition = 0;
    /// Where a car that was lost after passing it comes back; may be none.
    Ref<SceneObject> spawnPoint;
  };

  static TrackLayout Read();

  /// None when the number is not a checkpoint's.
  const Checkpoint* Find(int number) const;
  /// The line follows the last checkpoint.
  double NextTrackPosition(int number) const;
  int LastCheckpointNumber() const { return static_cast<int>(checkpoints.size()) - 1; }
  /// Of a slot, from 0 at the front; -1 for anything else.
  int GetGridNumber(const SceneObject& slot) const;

  Ref<StartingGrid> grid;
  /// From the front.
  std::vector<Ref<SceneObject>> sortedGrid;
  std::vector<Ref<SceneObject>> reversedGrid;
  /// The road fraction of the rearmost slot.
  double startSplinePosition = 1;
  std::vector<Checkpoint> checkpoints;
  /// None on a track without settings.
  int lapCount = 0;
  bool hasSettings = false;
};

}  // namespace game
