/*
 * Looks up checkpoints by number and wraps from the last back to 0. The wrap goes by the size of
 * the map, so the numbers must have no gaps and all checkpoints must be registered before a
 * lookup.
 */
#include "racing/track/checkpoint_list.h"

#include "racing/track/checkpoint.h"

namespace game {
namespace {

void LogInvalid(int checkpointNumber) { log::Error("Invalid checkpoint: {}", checkpointNumber); }

}  // namespace

double CheckpointList::GetTrackPosition(int checkpointNumber) const {
  const auto found = checkpoints.find(checkpointNumber);
  if (found == checkpoints.end() || !found->second) {
    LogInvalid(checkpointNumber);
    // 0 is also a real position, so only the log tells a failure apart.
    return 0;
  }
  return found->second->trackPosition;
}

Ref<Checkpoint> CheckpointList::GetNextCheckpoint(int checkpointNumber) const {
  const int count = static_cast<int>(checkpoints.size());
  // With 4 checkpoints, 1 leads to 2 and 3 to 0; 4 and above fail.
  const int next = checkpointNumber == count - 1 ? 0 : checkpointNumber + 1;
  const auto found = checkpointNumber < count ? checkpoints.find(next) : checkpoints.end();
  if (found == checkpoints.end() || !found->second) {
    LogInvalid(checkpointNumber);
    return nullptr;
  }
  return found->second;
}

double CheckpointList::GetNextCheckpointTrackPosition(int checkpointNumber) const {
  const Ref<Checkpoint> next = GetNextCheckpoint(checkpointNumber);
  if (!next) {
    LogInvalid(checkpointNumber);
    return 0;
  }
  return next->trackPosition;
}

}  // namespace game
