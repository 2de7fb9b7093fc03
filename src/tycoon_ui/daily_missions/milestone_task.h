#pragma once

#include "framework/engine_names.h"
#include "framework/player/currency.h"
#include "framework/statistics/stat_ids.h"

namespace game {

/// How a daily task reads its statistic.
enum class StatAmountTarget { Update, Total };

/// One daily task: a statistic to move by a target, and its reward.
struct MilestoneTask {
  static void Describe(Schema<MilestoneTask>& schema);

  std::string_view StatId() const { return EnumName(statId); }
  std::string_view LevelStatId() const { return EnumName(levelStatId); }
  std::string_view DepartmentStatId() const { return EnumName(departmentStatId); }
  /// The statistic's key, as the statistics know it.
  std::string StatKey() const;

  std::string taskId;
  game::StatId statId = StatId::OverallLevelStats;
  LevelStatSubStatId levelStatId = LevelStatSubStatId::None;
  DepartmentStatSubStatId departmentStatId = DepartmentStatSubStatId::None;
  float targetAmount = 1;
  Sprite taskIcon;
  StatAmountTarget statAmountTarget = StatAmountTarget::Update;
  Term localizedTitle;
  CurrencyType rewardCurrencyType = CurrencyType::Gems;
  int rewardCurrencyAmount = 0;
};

}  // namespace game
