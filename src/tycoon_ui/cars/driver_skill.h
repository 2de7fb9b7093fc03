#pragma once

#include "framework/engine_names.h"
#include "tycoon_ui/cars/driver_skill_type.h"

namespace game {

class DriverData;
class DriverSkillData;

/// A view of how well one driver knows one skill.
struct DriverSkill {
  using Type = DriverSkillType;

  void Initialize();
  /// Buys a level with the driver's skill points, or has the manager say why not.
  void Upgrade();
  void SaveData() const;

  /// In these two, level 0 stands for the current one.
  float GetEnergyCost(int targetLevel = 0) const;
  float GetDuration(int targetLevel = 0) const;
  static float GetRacingPointsPreMinute(int targetLevel);

  Ref<DriverSkillData> data;
  Ref<DriverData> driver;
  /// 0 until learnt.
  int level = 0;
};

}  // namespace game
