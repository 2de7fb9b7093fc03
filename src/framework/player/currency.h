#pragma once

namespace engine {
template <class T>
class Schema;
}

namespace game {

/// Cash belongs to one city; the others to the whole game. The values index the saved balances.
enum class CurrencyType { Cash, Gems, RacingPoints, PrestigePoints };

/// A price or a reward in the design data.
struct Currency {
  using Type = CurrencyType;

  static void Describe(engine::Schema<Currency>& schema);

  Type type = Type::Cash;
  float amount = 0;
};

}  // namespace game
