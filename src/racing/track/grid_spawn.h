#pragma once

#include "framework/engine_names.h"

namespace game {

/// One slot of the starting grid. `StartingGrid` numbers it.
class GridSpawn : public Component {
 public:
  /// 0 is the front slot.
  int placeNumber = 0;
  double splinePosition = 0;
};

}  // namespace game
