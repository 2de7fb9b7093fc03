/*
 * Declares which fields of a bot's behaviour content can set, and sorts out the kinds that go
 * after a powerup.
 */
#include "racing/bots/behaviour.h"

#include "engine/content/schema.h"

namespace game {

void Behaviour::Describe(Schema<Behaviour>& schema) {
  // In content, "type" names the asset's class.
  schema.Field("kind", &Behaviour::type);
  schema.Field("weight", &Behaviour::weight);
  schema.Field("duration", &Behaviour::duration);
  schema.Field("forcedSteer", &Behaviour::forcedSteer);
  schema.Field("keepUntilReached", &Behaviour::keepUntilReached);
}

// A new kind that seeks powerups has to be added to this list.
bool Behaviour::SeeksPowerup() const {
  return type == Type::GetNearestPowerup || type == Type::GetNearestPowerupOnSpline ||
         type == Type::GetRandomPowerup;
}

}  // namespace game
