/*
 * Fetches the car's upgrade factor once at the start; `BoostZone` later reads the bonus scaled by
 * it.
 */
#include "racing/boosts/improved_boost_zone.h"

#include "racing/boosts/upgrade_factor.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {

void ImprovedBoostZone::OnStart() {
  const VehicleController& vehicle = *GetComponent<VehicleController>();
  upgradeMultiplier = UpgradeFactor(vehicle);
  LogUpgrade(vehicle, "improved boostzone duration", GetDurationBonus());
}

}  // namespace game
