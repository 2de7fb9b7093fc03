#pragma once

#include <string>

#include "engine/ui/sprite/sprite.h"

namespace game {

/// One thing that the reward showcase presents: a car, a driver, a paint or an amount of a
/// currency.
struct ShowcaseRewardData {
  std::string name;
  /// "CAR", "DRIVER", a customisation's kind, or empty for a currency.
  std::string type;
  float amount = 0;
  engine::Sprite sprite;
};

}  // namespace game
