/*
 * Picks a pump for a car by list order and tells whether the whole station is bought.
 */
#include "tycoon/gas_station/gas_station.h"

#include <algorithm>

#include "engine/content/schema.h"
#include "tycoon/gas_station/gas_pump.h"
#include "tycoon/track_cars/car_waypoint.h"

namespace game {

void GasStation::Describe(Schema<GasStation>& schema) {
  schema.Field("gasPumps", &GasStation::gasPumps);
  schema.Required("entryWaypoint", &GasStation::entryWaypoint);
  schema.Required("exitWaypoint", &GasStation::exitWaypoint);
}

// Does not reserve the pump: until someone calls Reserve on it, the next call returns the same
// one.
Ref<GasPump> GasStation::GetAvailableGasPump() const {
  for (const Ref<GasPump>& pump : gasPumps) {
    if (pump->IsUnlocked() && pump->GetState() == GasPump::State::Available) return pump;
  }
  return {};
}

bool GasStation::AllGasPumpsPurchased() const {
  // An empty list counts as all purchased.
  return std::ranges::all_of(gasPumps, [](const Ref<GasPump>& pump) { return pump->IsUnlocked(); });
}

}  // namespace game
