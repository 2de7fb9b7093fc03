/*
 * Gathers what a race needs of its track into one value. Read looks the track's objects up once
 * and copies from them; checkpoint queries are then answered from the copy, while slot numbers are
 * asked of the grid itself.
 */
#include "modes/racing/track_layout.h"

#include "racing/track/checkpoint.h"
#include "racing/track/checkpoint_list.h"
#include "racing/track/starting_grid.h"
#include "racing/track/track_settings.h"

namespace game {

// The track's objects have numbered and placed themselves by the time the mode starts.
TrackLayout TrackLayout::Read() {
  TrackLayout layout;
  if (const Ref<TrackSettings> settings = FindComponent<TrackSettings>()) {
    layout.lapCount = settings->lapCount;
    layout.hasSettings = true;
  } else {
    log::Error("The track has no TrackSettings");
  }
  layout.grid = FindComponent<StartingGrid>();
  // An empty grid is treated like a missing one, which leaves both slot lists empty and
  // startSplinePosition at 1.
  if (layout.grid && !layout.grid->sortedGrid.empty()) {
    layout.sortedGrid = layout.grid->sortedGrid;
    layout.reversedGrid = layout.grid->reversedGrid;
    layout.startSplinePosition = layout.grid->startSplinePosition;
  }
  if (const Ref<CheckpointList> list = FindComponent<CheckpointList>()) {
    for (const auto& [number, checkpoint] : list->checkpoints) {
      if (!checkpoint) continue;
      // The number that Find takes is the index in this vector, so the order of adding matters.
      layout.checkpoints.push_back(
          {.trackPosition = checkpoint->trackPosition, .spawnPoint = checkpoint->spawnPoint});
    }
  }
  return layout;
}

const TrackLayout::Checkpoint* TrackLayout::Find(int number) const {
  if (number < 0 || number >= std::ssize(checkpoints)) {
    log::Error("Invalid checkpoint: {}", number);
    return nullptr;
  }
  return &checkpoints[static_cast<size_t>(number)];
}

double TrackLayout::NextTrackPosition(int number) const {
  // With checkpoints 0 to 7, the one after 7 is 0, which closes the lap.
  if (number == LastCheckpointNumber()) return checkpoints.front().trackPosition;
  const Checkpoint* next = Find(number + 1);
  return next ? next->trackPosition : 0;
}

int TrackLayout::GetGridNumber(const SceneObject& slot) const {
  return grid ? grid->GetGridNumber(slot) : -1;
}

}  // namespace game
