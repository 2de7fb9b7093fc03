/*
 * Binds a catalogue entry's fields for loading: type is declared required, while icon and prefab
 * are plain fields.
 */
#include "modes/game_mode_definition.h"

#include "engine/content/schema.h"

namespace game {

void GameModeDefinition::Describe(Schema<GameModeDefinition>& schema) {
  schema.Required("type", &GameModeDefinition::type);
  schema.Field("icon", &GameModeDefinition::icon);
  schema.Field("prefab", &GameModeDefinition::prefab);
}

}  // namespace game
