#pragma once

#include "framework/engine_names.h"

namespace game {

/// A hint on steering, which fades away soon after the player has first steered.
class MoveOut : public Component {
 public:
  static void Describe(Schema<MoveOut>& schema);

  void OnStart() override { StartRoutine(FadeOnceTouched()); }

  static void Touch() { *touched = true; }
  /// The player has steered by hand in this run.
  static bool Touched() { return *touched; }

 private:
  Routine FadeOnceTouched();

  static inline PerRun<bool> touched;

  float delay = 3;
};

}  // namespace game
