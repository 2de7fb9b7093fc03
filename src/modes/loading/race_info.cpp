/*
 * Binds the fields of RaceDefinition to their schema names, with trackName and trackDisplayName
 * required and the rest registered as plain fields.
 */
#include "modes/loading/race_info.h"

#include "engine/content/schema.h"

namespace game {

void RaceDefinition::Describe(Schema<RaceDefinition>& schema) {
  schema.Field("gameMode", &RaceDefinition::gameMode);
  schema.Field("track", &RaceDefinition::track);
  schema.Required("trackName", &RaceDefinition::trackName);
  schema.Required("trackDisplayName", &RaceDefinition::trackDisplayName);
  schema.Field("icon", &RaceDefinition::icon);
}

}  // namespace game
