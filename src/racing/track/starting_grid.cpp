/*
 * Orders the slots by how far along the road they lie, numbers them from the front and keeps the
 * order in both directions. It needs a road and at least one slot.
 */
#include "racing/track/starting_grid.h"

#include <algorithm>

#include "racing/track/grid_spawn.h"
#include "racing/track/road.h"

namespace game {

void StartingGrid::OnStart() {
  gridSpawns = Object().GetComponentsInChildren<GridSpawn>();
  for (const Ref<GridSpawn>& slot : gridSpawns) {
    slot->splinePosition = Road::Instance->ProjectToRoad(slot->Object().Position());
  }
  // Fractions 0.02, 0.05 and 0.03 become 0.05, 0.03 and 0.02, with places 0, 1 and 2.
  std::ranges::stable_sort(gridSpawns, std::greater{},
                           [](const Ref<GridSpawn>& slot) { return slot->splinePosition; });
  endSplinePosition = gridSpawns.front()->splinePosition;
  startSplinePosition = gridSpawns.back()->splinePosition;

  sortedGrid.clear();
  for (const Ref<GridSpawn>& slot : gridSpawns) {
    slot->placeNumber = static_cast<int>(sortedGrid.size());
    sortedGrid.emplace_back(slot->Object());
  }
  reversedGrid.assign(sortedGrid.rbegin(), sortedGrid.rend());
}

int StartingGrid::GetGridNumber(const SceneObject& spawnTransform) const {
  for (const Ref<GridSpawn>& slot : gridSpawns) {
    // Compares identity, so another object at the same spot gives -1.
    if (&slot->Object() == &spawnTransform) return slot->placeNumber;
  }
  return -1;
}

}  // namespace game
