#pragma once

namespace game {

/// The values index `AudioController`'s list of effects.
enum class SFX {
  Sound1,
  Sound2,
  Fanfare1,
  Fanfare2,
  Appear1,
  Construction,
  Repair,
  Purchase,
  Error,
  FanfareSmallest,
  CarBoost,
  RaceCash,
  RaceFinished,
};

}  // namespace game
