/*
 * Spawns a boost for a car that enters the trigger, lengthened if the car carries an
 * `ImprovedBoostZone`.
 */
#include "racing/boosts/boost_zone.h"

#include "engine/content/schema.h"
#include "engine/physics/collider.h"
#include "racing/boosts/boost_effect.h"
#include "racing/boosts/improved_boost_zone.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {

void BoostZone::Describe(Schema<BoostZone>& schema) {
  schema.Required("boostPrefab", &BoostZone::boostPrefab);
}

void BoostZone::OnTriggerEnter(Collider& other) {
  const Ref<VehicleController> vehicle = other.Object().GetComponentInParent<VehicleController>();
  // `Spawn` already creates the boost on every peer, so only the peer whose local player drives
  // the car may call it.
  if (!vehicle || !vehicle->IsLocalPlayer()) return;
  BoostEffect::Spawn(*vehicle, boostPrefab, [&](BoostEffect& boost) {
    if (const auto improvement = vehicle->GetComponent<ImprovedBoostZone>()) {
      // Added to the prefab's own duration: 1 s with a bonus of 0.4 becomes 1.4 s.
      boost.autoStartDuration += improvement->GetDurationBonus();
    }
  });
}

}  // namespace game
