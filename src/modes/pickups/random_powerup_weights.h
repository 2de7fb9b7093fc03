#pragma once

#include "framework/engine_names.h"

namespace game {

class Ability;

/// How likely each power-up is, by the picker's place in the race: row 0 is the leader's.
class RandomPowerupWeights : public Asset {
 public:
  struct PowerupWeight {
    static void Describe(Schema<PowerupWeight>& schema);

    Template<Ability> powerup;
    int weight = 0;
  };

  struct PositionPowerupWeights {
    static void Describe(Schema<PositionPowerupWeights>& schema);

    std::vector<PowerupWeight> powerupWeights;
  };

  static void Describe(Schema<RandomPowerupWeights>& schema);

  /// Refuses a table with no rows, an empty row or a power-up twice in a row.
  void OnLoad() override;

  /// `standing` counts from 1; those beyond the table draw from its last row.
  Template<Ability> GetPowerup(int standing) const;

  std::vector<PositionPowerupWeights> weights;
};

}  // namespace game
