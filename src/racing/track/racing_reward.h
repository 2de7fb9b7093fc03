#pragma once

#include "framework/engine_names.h"
#include "framework/player/currency.h"

namespace game {

/// One reward that a race gives.
struct RacingReward {
  enum class Type { Currency, Customers };

  static void Describe(Schema<RacingReward>& schema);

  Currency::Type currency = Currency::Type::Cash;
  double amount = 0;
  Type type = Type::Currency;
};

}  // namespace game
