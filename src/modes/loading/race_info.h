#pragma once

#include <optional>

#include "accounts/events/race_event.h"
#include "framework/engine_names.h"
#include "modes/game_mode_type.h"

namespace game {

/// One online race: the kind of match and the track scene it is driven on.
struct RaceDefinition {
  static void Describe(Schema<RaceDefinition>& schema);

  /// The same race: the same kind of match on the same track.
  bool IsSameRace(const RaceDefinition& other) const {
    return gameMode == other.gameMode && trackName == other.trackName;
  }

  GameModeType gameMode = GameModeType::Racing;
  std::string track;
  /// The scene that is loaded.
  std::string trackName;
  std::string trackDisplayName;
  /// Its own picture in the race list, over its mode's: an arena's, whose mode has no entry.
  Sprite icon;
};

/// The race being driven, outside a tycoon race.
struct RaceInfo {
  RaceDefinition race;
  /// The rotating event that the race belongs to, if any.
  std::optional<RaceEvent> raceEvent;

  /// Set by the track loader, and none outside a race that it started.
  static inline PerRun<std::optional<RaceInfo>> currentRace;
};

}  // namespace game
