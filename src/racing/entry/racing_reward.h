#pragma once

#include "framework/player/currency.h"

namespace game {

/// What one pickup on a track gives.
struct RacingReward {
  enum class Type { Currency, Customers };

  static void Describe(engine::Schema<RacingReward>& schema);

  CurrencyType currency = CurrencyType::Cash;
  /// Carried along; the race's pay follows from the kind alone.
  double amount = 0;
  Type type = Type::Currency;
};

}  // namespace game
