#pragma once

#include "framework/engine_names.h"

namespace game {

/// The weather of a race, as its data gives it. Heat and frost take grip away from every car.
struct RacingCondition {
  enum class Type { Slippery, Hot, Frozen };

  static void Describe(Schema<RacingCondition>& schema);

  /// The factor that it puts on every car's grip; 1 for none.
  float GripFactor() const;
  /// Its name in the race list.
  std::string Label() const;

  Type type = Type::Slippery;
  float conditionStrength = 1;
};

}  // namespace game
