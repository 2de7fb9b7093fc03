#pragma once

#include "framework/engine_names.h"

namespace game {

/// Punches its object's scale, or moves it to and fro along a path, when it starts.
class PlayUIAnimation : public Component {
 public:
  enum class AnimationType { PunchScale, LocalPath };

  static void Describe(Schema<PlayUIAnimation>& schema);

  void OnStart() override;

 private:
  AnimationType type = AnimationType::PunchScale;
  Vec3 amount{0};
  std::vector<Vec3> path;
  float duration = 0.3f;
  /// Before each play.
  float delay = 0;
  /// Negative for no end.
  int loops = 1;
};

}  // namespace game
