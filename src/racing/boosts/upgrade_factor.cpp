/*
 * Looks up an ability's strength on the curve in the car's definition, at a given level or at the
 * level of the owner's entrant.
 */
#include "racing/boosts/upgrade_factor.h"

#include "online/items/vehicle_definition.h"
#include "racing/match_context.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {

float UpgradeFactor(const VehicleController& vehicle, int level) {
  // A factor of 1 leaves the values that callers multiply by it unchanged.
  if (!vehicle.definition) return 1;
  return vehicle.definition->upgradeAmountForLevel.Evaluate(static_cast<float>(level));
}

float UpgradeFactor(const VehicleController& vehicle) {
  return UpgradeFactor(vehicle, MatchContext::EntrantOf(vehicle.owner).vehicleLevel);
}

void LogUpgrade(const VehicleController& vehicle, std::string_view ability, float value) {
  const MatchContext::Entrant entrant = MatchContext::EntrantOf(vehicle.owner);
  log::Info("{} vehicle level: {} -> {}: {}", entrant.name, entrant.vehicleLevel, ability,
            ToText(value));
}

}  // namespace game
