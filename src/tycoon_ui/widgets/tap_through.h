#pragma once

#include "framework/engine_names.h"

namespace game {

/// On the dimming beside a speech bubble: the tap that puts the line away also presses the button
/// under it, so that a player who taps a screen's button while somebody speaks is not ignored.
class TapThrough : public Component {
 public:
  static void Describe(Schema<TapThrough>& schema);

  void OnEnable() override;
  void OnUpdate() override;

  /// Puts the line away, then presses the button under the tap. A run of quick taps that was
  /// going on as the line came in was aimed at what the screen showed before, such as the buttons
  /// of a screen that the game has just shut under the player's finger: it is dropped until the
  /// finger pauses.
  void PutAway();
  /// Bound after the popup's `Hide`, which takes the dimming away first.
  void Pass();

  /// The longest pause between two taps of one run.
  float settleSeconds = 0.6f;

 private:
  /// When a finger last came down, in `Time::RealNow`.
  double pressedAt = 0;
  /// The finger has not paused since before the line came.
  bool inRun = false;
};

}  // namespace game
