#pragma once

#include "framework/engine_names.h"
#include "modes/game_mode_type.h"

namespace game {

/// An entry of the online catalogue: the object that runs a kind of match.
struct GameModeDefinition {
  static void Describe(Schema<GameModeDefinition>& schema);

  GameModeType type = GameModeType::Racing;
  Sprite icon;
  Template<> prefab;
};

}  // namespace game
