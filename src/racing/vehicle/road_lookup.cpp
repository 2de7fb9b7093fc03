/*
 * Finds the track's splines by the names of their objects. A lookup walks through the scene's
 * splines, so the result is worth keeping.
 */
#include "racing/vehicle/road_lookup.h"

#include "engine/animation/spline.h"

namespace game {
namespace {

Ref<Spline> FindSpline(std::string_view name) {
  for (const Ref<Spline>& spline : FindComponents<Spline>()) {
    if (spline->Object().Name() == name) return spline;
  }
  return nullptr;
}

}  // namespace

Ref<Spline> FindRoad() { return FindSpline("Road"); }

Ref<Spline> FindDrivingLine() {
  const Ref<Spline> line = FindSpline("AIRoad");
  return line ? line : FindRoad();
}

}  // namespace game
