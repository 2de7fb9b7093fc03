/*
 * Keeps a mechanic's level in the record of its department's unit. `data` and `department` must be
 * set before Load, Save or Upgrade, since the key and the record come from them.
 */
#include "tycoon/staff/mini_mechanic.h"

#include "services/analytics/analytics_controller.h"
#include "tycoon/departments/department.h"
#include "tycoon/level/unit.h"
#include "tycoon/staff/minion_data.h"

namespace game {
namespace {

// An id of 3 gives "minion_level-3". Shops can share ids because each has its own record.
std::string LevelKey(const MinionData& minion) { return fmt::format("minion_level-{}", minion.id); }

}  // namespace

void MiniMechanic::Load() {
  level = static_cast<int>(department->unit->GetData(LevelKey(*data), 0));
}

void MiniMechanic::Save() const { department->unit->SetData(LevelKey(*data), level); }

void MiniMechanic::Upgrade() {
  ++level;
  Save();
  AnalyticsController::instance->LogCustomEvent("MinionUpgraded", std::to_string(level));
}

}  // namespace game
