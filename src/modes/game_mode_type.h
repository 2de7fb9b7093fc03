#pragma once

namespace game {

/// The kind of a match. The numbers travel in session requests and on the command line.
enum class GameModeType { CrownThief, TimeAttack, Racing, Drifting, Elimination };

/// How the standings of a match are ordered.
enum class ScoreType {
  /// By score, highest first.
  Points,
  /// By best lap, lowest first.
  BestTime,
  /// By the distance covered, furthest first.
  Race,
};

}  // namespace game
