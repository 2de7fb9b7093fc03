#pragma once

#include "framework/engine_names.h"
#include "framework/statistics/stat_ids.h"

namespace game {

/// Fires a statistic update from a debug button, to try the daily missions.
class MilestoneTester : public Component {
 public:
  static void Describe(Schema<MilestoneTester>& schema);

  void FireStatUpdate();

 private:
  StatId statId = StatId::OverallLevelStats;
  LevelStatSubStatId levelStatId = LevelStatSubStatId::None;
  DepartmentStatSubStatId departmentStatId = DepartmentStatSubStatId::None;
  int amount = 1;
  bool completed = false;
};

}  // namespace game
