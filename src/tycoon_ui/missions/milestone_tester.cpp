/*
 * Builds one Stat from the component's fields and hands it to the StatsManager when its action
 * fires. The completed field picks a completable stat over a cumulative one, and a department id,
 * when set, is used for the Stat in place of the level id.
 */
#include "tycoon_ui/missions/milestone_tester.h"

#include "engine/content/schema.h"
#include "framework/statistics/stats_manager.h"

namespace game {

void MilestoneTester::Describe(Schema<MilestoneTester>& schema) {
  schema.Field("statId", &MilestoneTester::statId);
  schema.Field("levelStatId", &MilestoneTester::levelStatId);
  schema.Field("departmentStatId", &MilestoneTester::departmentStatId);
  schema.Field("amount", &MilestoneTester::amount);
  schema.Field("completed", &MilestoneTester::completed);
  schema.Action("FireStatUpdate", &MilestoneTester::FireStatUpdate);
}

void MilestoneTester::FireStatUpdate() {
  const bool forDepartment = departmentStatId != DepartmentStatSubStatId::None;
  // The amount plays no part in a completable update.
  const Stat update = completed ? (forDepartment ? CompletableStat(departmentStatId, true)
                                                 : CompletableStat(levelStatId, true))
                                : (forDepartment ? CumulativeStat(departmentStatId, amount)
                                                 : CumulativeStat(levelStatId, amount));
  StatsManager::instance->UpdateStat(statId, levelStatId, update);
}

}  // namespace game
