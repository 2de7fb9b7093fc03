/*
 * Draws a behaviour at random by weight and falls back on the default one.
 */
#include "racing/bots/personality.h"

#include "engine/content/schema.h"
#include "framework/util/random_choice.h"
#include "racing/bots/behaviour.h"

namespace game {

void Personality::Describe(Schema<Personality>& schema) {
  schema.Field("behaviours", &Personality::behaviours);
  schema.Field("defaultBehaviour", &Personality::defaultBehaviour);
}

Ref<Behaviour> Personality::GetBehaviour(bool holdsPowerup) {
  if (behaviours.empty()) return defaultBehaviour;
  // The list is built once and kept, so a weight changed after the first draw has no effect.
  if (weights.empty()) {
    for (const Ref<Behaviour>& each : behaviours) weights.emplace_back(each, each->weight);
    std::ranges::stable_sort(weights, {}, [](const auto& entry) { return entry.second; });
  }
  const Ref<Behaviour> drawn = WeightedRandomizer(weights).TakeOne();
  // A car that already holds a power-up has no use for fetching another.
  return holdsPowerup && drawn->SeeksPowerup() ? defaultBehaviour : drawn;
}

}  // namespace game
