/*
 * Draws a random power-up from a table of weights chosen by race standing. The Describe functions
 * tie the table's fields to content names, OnLoad throws on a table that breaks its rules, and
 * GetPowerup picks a row and makes one weighted draw. GetPowerup tests nothing itself, so OnLoad
 * must have passed first.
 */
#include "modes/pickups/random_powerup_weights.h"

#include <algorithm>

#include "engine/content/schema.h"
#include "framework/util/random_choice.h"
#include "modes/abilities/ability.h"

namespace game {

void RandomPowerupWeights::PowerupWeight::Describe(Schema<PowerupWeight>& schema) {
  schema.Required("powerup", &PowerupWeight::powerup);
  schema.Required("weight", &PowerupWeight::weight);
}

void RandomPowerupWeights::PositionPowerupWeights::Describe(
    Schema<PositionPowerupWeights>& schema) {
  schema.Required("powerupWeights", &PositionPowerupWeights::powerupWeights);
}

void RandomPowerupWeights::Describe(Schema<RandomPowerupWeights>& schema) {
  schema.Required("weights", &RandomPowerupWeights::weights);
}

void RandomPowerupWeights::OnLoad() {
  if (weights.empty()) throw engine::ContentError("a power-up table needs a row");
  for (const PositionPowerupWeights& row : weights) {
    if (row.powerupWeights.empty()) throw engine::ContentError("a power-up row is empty");
    for (auto entry = row.powerupWeights.begin(); entry != row.powerupWeights.end(); ++entry) {
      const auto same = [&](const PowerupWeight& other) { return other.powerup == entry->powerup; };
      // Looks only at the entries after this one, so each pair is compared once and an entry never
      // matches itself.
      if (std::any_of(std::next(entry), row.powerupWeights.end(), same)) {
        throw engine::ContentError("a power-up is twice in one row");
      }
    }
  }
}

Template<Ability> RandomPowerupWeights::GetPowerup(int standing) const {
  const int last = static_cast<int>(weights.size()) - 1;
  // With three rows, standing 1 gives row 0, standing 7 is clamped from 6 to 2, and 0 or less
  // gives row 0. An empty table would make the upper bound -1, below the lower one.
  const PositionPowerupWeights& row = weights[std::clamp(standing - 1, 0, last)];
  std::vector<std::pair<Template<Ability>, int>> ranked;
  for (const PowerupWeight& entry : row.powerupWeights)
    ranked.emplace_back(entry.powerup, entry.weight);
  // Lightest first, so that a draw that none takes falls to the heaviest.
  std::ranges::stable_sort(ranked, {}, &std::pair<Template<Ability>, int>::second);
  return WeightedRandomizer(ranked).TakeOne();
}

}  // namespace game
