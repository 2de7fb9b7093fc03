/*
 * Reports its number to a bot that enters the trigger; other colliders are ignored.
 */
#include "racing/bots/ai_checkpoint.h"

#include "engine/physics/collider.h"
#include "racing/bots/vehicle_ai.h"

namespace game {

void AICheckpoint::OnTriggerEnter(Collider& other) {
  if (const auto bot = other.Object().GetComponentInParent<VehicleAI>())
    bot->OnAICheckpoint(number);
}

}  // namespace game
