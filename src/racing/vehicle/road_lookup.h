#pragma once

#include "framework/engine_names.h"

namespace game {

/// The spline of the object "Road"; null in an arena.
Ref<Spline> FindRoad();
/// The line that drivers follow: that of "AIRoad" where a track has one, or else the road.
Ref<Spline> FindDrivingLine();

}  // namespace game
