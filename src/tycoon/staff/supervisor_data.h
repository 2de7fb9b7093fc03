#pragma once

#include "engine/ui/sprite/sprite.h"
#include "framework/engine_names.h"
#include "tycoon/staff/supervisor_type.h"

namespace game {

class PermaBoosterData;

/// The design of one supervisor. Prices are in prestige points.
class SupervisorData : public Asset {
 public:
  static void Describe(Schema<SupervisorData>& schema);

  SupervisorType type = SupervisorType::None;
  Sprite icon;
  std::string title;
  std::string description;
  std::vector<Ref<PermaBoosterData>> boosters;
  double buyCost = 500;
  double upgradeCostPerLevel = 250;
  int maxLevel = 10;
};

}  // namespace game
