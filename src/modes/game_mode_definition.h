#pragma once

#include "framework/engine_names.h"
#include "modes/game_mode_type.h"

namespace game {

/// An entry of the online catalogue: the icon of a kind of match and the object that runs it. An
/// arena's mode is placed in the arena itself, so its entry has no object.
struct GameModeDefinition {
  static void Describe(Schema<GameModeDefinition>& schema);

  GameModeType type = GameModeType::Racing;
  Sprite icon;
  Template<> prefab;
};

}  // namespace game
