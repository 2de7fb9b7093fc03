#pragma once

#include <string>

#include "engine/ui/sprite/sprite.h"
#include "tycoon_ui/cars/car_stat_type.h"

namespace game::Wrenchwolds {

/// One row of the level-up rewards popup.
struct Reward {
  enum class Type { LevelUpCar, LevelUpProdQuality, ManagerCapacity, BotCars };

  Type type = Type::LevelUpCar;
  CarStatType carStatType = CarStatType::Speed;
  std::string title;
  std::string description;
  engine::Sprite icon;
};

}  // namespace game::Wrenchwolds
