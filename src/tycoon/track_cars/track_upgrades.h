#pragma once

#include "framework/flow/game_controller.h"
#include "framework/save/game_state_controller.h"
#include "tycoon/departments/department_upgrade.h"

namespace game {

/// 1 plus `step` for each level that the current city has of that track upgrade.
inline float TrackUpgradeFactor(DepartmentUpgradeType upgrade, float step) {
  const int level =
      SaveStore().GetDataInt(EnumName(upgrade), GameController::instance->currentLevel);
  return 1 + step * static_cast<float>(level);
}

}  // namespace game
