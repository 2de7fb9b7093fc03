/*
 * Finds the race that is current by cutting network time into periods of raceDuration seconds, and
 * checks the loaded data that this needs.
 */
#include "accounts/events/race_event_definition.h"

#include "engine/content/schema.h"
#include "net/session/network.h"

namespace game {

void RaceEventDefinition::Describe(Schema<RaceEventDefinition>& schema) {
  schema.Field("active", &RaceEventDefinition::active);
  schema.Required("guid", &RaceEventDefinition::guid);
  schema.Required("title", &RaceEventDefinition::title);
  schema.Field("raceOrder", &RaceEventDefinition::raceOrder);
  schema.Field("raceDuration", &RaceEventDefinition::raceDuration);
  schema.Required("races", &RaceEventDefinition::races);
}

// Both values are divisors later: the period divides by raceDuration, and the index is taken
// modulo the number of races.
void RaceEventDefinition::OnLoad() {
  if (races.empty()) throw engine::ContentError("an event needs a race");
  if (raceDuration <= 0) throw engine::ContentError("raceDuration must be above 0");
}

// At time 500 with a duration of 120 the period is 4, which among 3 races gives index 1.
const RaceDefinition& RaceEventDefinition::CurrentRace() const {
  const int period = net::Network::Time() / raceDuration;
  return Shuffle::PickWithOrder(races, period % static_cast<int>(races.size()), raceOrder, period);
}

// At 500 with 120, 500 + 120 - 20 gives 600.
int RaceEventDefinition::CurrentRaceEndTime() const {
  const int now = net::Network::Time();
  return now + raceDuration - now % raceDuration;
}

int RaceEventDefinition::IndexOfRace(const RaceDefinition& race) const {
  const auto found =
      std::ranges::find_if(races, [&](const RaceDefinition& one) { return one.IsSameRace(race); });
  return found == races.end() ? -1 : static_cast<int>(found - races.begin());
}

}  // namespace game
