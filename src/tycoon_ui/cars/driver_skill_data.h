#pragma once

#include "engine/ui/sprite/sprite.h"
#include "framework/engine_names.h"
#include "tycoon_ui/cars/driver_skill_type.h"

namespace game {

/// The design of a skill that drivers can learn.
class DriverSkillData : public Asset {
 public:
  static void Describe(Schema<DriverSkillData>& schema);

  std::string title;
  std::string description;
  Term titleTranslationKey;
  Term descriptionTranslationKey;
  DriverSkillType type = DriverSkillType::AutoRacing;
  bool passive = false;
  /// Per second, at level 0.
  float energyCost = 1;
  float baseDuration = 2;
  /// Skill points per level.
  int baseUpgradeCost = 0;
  int maxLevel = 0;
  Sprite icon;
  /// The driver's level from which it can be learnt.
  int minimumLevel = 1;
};

}  // namespace game
