#pragma once

#include "framework/engine_names.h"

namespace game {

struct MatchPlayerInfo;

/// Turns a player's rising score into one "+N" that adds up the gains which follow each other
/// closely, and fades once they stop.
class ScoreFloater : public Component {
 public:
  static constexpr float MAX_SHOW_TIME = 1.5f;

  static void Describe(Schema<ScoreFloater>& schema);

  void OnStart() override;
  void OnUpdate() override;

  /// The player's score has changed.
  void OnScoreUpdated(const MatchPlayerInfo& player);
  void FadeOut(float duration);

  int addedScore = 0;
  int previousScore = 0;
  float showTimer = 0;

 private:
  Routine Fade(float duration);

  Ref<Text> scoreText;
  RoutineHandle fadeRoutine;
  RoutineHandle bounceRoutine;
};

}  // namespace game
