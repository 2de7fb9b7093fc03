#include "modes/racing/track_layout.h"

#include "engine/animation/spline.h"
#include "racing/vehicle/road_lookup.h"

namespace game {
namespace {

/// Where a track has no checkpoints of its own, laps are counted at these.
constexpr double kPlainCheckpoints[] = {0, 0.25, 0.5, 0.75};
/// How far ahead of a checkpoint a lost car comes back.
constexpr float kSpawnAhead = 2.5f;
// TODO(TrackSettings): the lapCount of "TrackSettings", or 0 on a track without one.
constexpr int kLapCount = 3;

double RoadFraction(const Spline& road, Vec3 point) { return road.Project(point).fraction; }

// TODO(StartingGrid): take sortedGrid and reversedGrid from the one of "StartingGrid".
void ReadGrid(TrackLayout& layout, const Spline& road) {
  const Ref<SceneObject> grid = FindObject("StartingGrid");
  if (!grid) return;
  layout.sortedGrid = grid->Children();
  std::ranges::stable_sort(layout.sortedGrid, std::greater{}, [&](const Ref<SceneObject>& slot) {
    return RoadFraction(road, slot->Position());
  });
  layout.reversedGrid.assign(layout.sortedGrid.rbegin(), layout.sortedGrid.rend());
  if (!layout.sortedGrid.empty()) {
    layout.startSplinePosition = RoadFraction(road, layout.sortedGrid.back()->Position());
  }
}

// TODO(CheckpointList): take the checkpoints of "Checkpoints", which then report their crossings.
void ReadCheckpoints(TrackLayout& layout, const Spline& road) {
  if (const Ref<SceneObject> list = FindObject("Checkpoints")) {
    layout.hasCheckpointTriggers = true;
    for (const Ref<SceneObject>& checkpoint : list->Children()) {
      layout.checkpoints.push_back(
          {.trackPosition = RoadFraction(road, checkpoint->Position()), .spawnPoint = checkpoint});
    }
    return;
  }
  for (const double fraction : kPlainCheckpoints) {
    const engine::SplineSample at = road.Evaluate(fraction);
    const Ref<SceneObject> spawn = SceneObject::Create(fmt::format("Checkpoint{}", fraction));
    spawn->SetPosition(at.position + Normalized(at.forward) * kSpawnAhead);
    spawn->SetRotation(LookRotation(engine::ProjectOnPlane(at.forward, kUp)));
    layout.checkpoints.push_back({.trackPosition = fraction, .spawnPoint = spawn});
  }
}

}  // namespace

TrackLayout TrackLayout::Read() {
  TrackLayout layout;
  layout.lapCount = kLapCount;
  const Ref<Spline> road = FindRoad();
  if (!road) return layout;
  ReadGrid(layout, *road);
  ReadCheckpoints(layout, *road);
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
  if (number == LastCheckpointNumber()) return checkpoints.front().trackPosition;
  const Checkpoint* next = Find(number + 1);
  return next ? next->trackPosition : 0;
}

int TrackLayout::GetGridNumber(const SceneObject& slot) const {
  const auto found = std::ranges::find_if(
      sortedGrid, [&](const Ref<SceneObject>& each) { return each.Get() == &slot; });
  return found == sortedGrid.end() ? -1 : static_cast<int>(found - sortedGrid.begin());
}

}  // namespace game
