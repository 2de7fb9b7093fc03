/*
 * Makes the latest road the shared `Instance` and projects points onto the spline beside it.
 */
#include "racing/track/road.h"

#include "engine/animation/spline.h"

namespace game {

void Road::OnCreate() {
  Instance = Ref(this);
  splineComputer = GetComponent<Spline>();
}

double Road::ProjectToRoad(Vec3 point) const { return splineComputer->ProjectFraction(point); }

}  // namespace game
