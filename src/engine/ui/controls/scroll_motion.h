#pragma once

namespace engine {

/// The feel of a scrolling list: it follows a finger, resists being pulled past an end, coasts
/// after a flick and springs back. Positions run from 0 to `range`.
class ScrollMotion {
 public:
  void Grab(float position);
  /// The finger moved the list by `distance`.
  void Pull(float distance) { pulledTo += distance; }
  void LetGo() { held = false; }
  /// Starts coasting just fast enough to cover `distance` more, and stops dead at an end.
  void Nudge(float distance);
  void Stop() { velocity = 0; }

  /// The position after `seconds`.
  float Advance(float position, float range, float seconds);

 private:
  float Follow(float position, float range, float seconds);
  float Coast(float position, float range, float seconds);

  bool held = false;
  bool nudged = false;
  float pulledTo = 0;
  float velocity = 0;
};

}  // namespace engine
