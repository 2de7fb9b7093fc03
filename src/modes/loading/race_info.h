#pragma once

#include <optional>

#include "framework/engine_names.h"
#include "modes/game_mode_type.h"

namespace game {

/// One online race: the kind of match and the track scene it is driven on.
struct RaceDefinition {
  GameModeType gameMode = GameModeType::Racing;
  std::string track;
  /// The scene that is loaded.
  std::string trackName;
  std::string trackDisplayName;
};

/// The race being driven, outside a tycoon race.
struct RaceInfo {
  RaceDefinition race;
  // TODO(RaceEvent): the rotating event that the race belongs to.

  /// Set by the track loader, and none outside a race that it started.
  static inline PerRun<std::optional<RaceInfo>> currentRace;
};

}  // namespace game
