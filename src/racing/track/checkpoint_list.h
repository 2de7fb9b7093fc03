#pragma once

#include <map>

#include "framework/engine_names.h"

namespace game {

class Checkpoint;

/// The checkpoints of a track by number, as they registered when the scene started.
class CheckpointList : public Component {
 public:
  double GetTrackPosition(int checkpointNumber) const;
  /// After the last comes number 0, the finish line.
  Ref<Checkpoint> GetNextCheckpoint(int checkpointNumber) const;
  double GetNextCheckpointTrackPosition(int checkpointNumber) const;

  std::map<int, Ref<Checkpoint>> checkpoints;
};

}  // namespace game
