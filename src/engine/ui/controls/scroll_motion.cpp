/*
 * Works out a list's next position from the finger, or from the velocity that is left. Grab and
 * LetGo choose between Follow, which tracks the pulled position and measures its speed, and Coast,
 * which lets that speed decay and draws an overshoot back. The caller keeps the position and
 * passes it to each Advance; the pull and the velocity stay here between frames.
 */
#include "engine/ui/controls/scroll_motion.h"

#include "engine/core/math.h"

namespace engine {
namespace {

// Rates of exponential decay, per second.
constexpr float kFlickFriction = 3;
constexpr float kNudgeFriction = 14;
constexpr float kOvershootFriction = 30;
constexpr float kSpringRate = 14;
constexpr float kVelocitySmoothing = 25;

constexpr float kLongestStretch = 160;
constexpr float kRestingSpeed = 8;
constexpr float kRestingDistance = 0.25f;

float Remaining(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

void ScrollMotion::Grab(float position) {
  held = true;
  nudged = false;
  pulledTo = position;
  velocity = 0;
}

void ScrollMotion::Nudge(float distance) {
  // The first nudge since a grab drops what is left of a flick, while later ones add up.
  if (!std::exchange(nudged, true)) velocity = 0;
  // Speed v decaying at rate k covers v / k in all, so a distance of 110 needs a speed of 110 * 14
  // = 1540.
  velocity += distance * kNudgeFriction;
}

float ScrollMotion::Advance(float position, float range, float seconds) {
  // Follow divides by the time step, so an empty one must not reach it.
  if (seconds <= 0) return position;
  return held ? Follow(position, range, seconds) : Coast(position, range, seconds);
}

float ScrollMotion::Follow(float position, float range, float seconds) {
  const float inside = std::clamp(pulledTo, 0.0f, range);
  const float beyond = pulledTo - inside;
  // Past an end the list lags behind: a pull 320 beyond shows 160 * 320 / 640 = 80, and no pull
  // reaches 160.
  const float next = inside + kLongestStretch * beyond / (std::abs(beyond) + 2 * kLongestStretch);
  // Blended over several frames, so that one uneven frame before the release doesn't decide the
  // flick's speed.
  velocity = Lerp((next - position) / seconds, velocity, Remaining(kVelocitySmoothing, seconds));
  return next;
}

float ScrollMotion::Coast(float position, float range, float seconds) {
  const float inside = std::clamp(position, 0.0f, range);
  const float beyond = (position - inside) * Remaining(kSpringRate, seconds);
  if (std::abs(velocity) < kRestingSpeed) {
    velocity = 0;
    return std::abs(beyond) < kRestingDistance ? inside : inside + beyond;
  }
  float friction = nudged ? kNudgeFriction : kFlickFriction;
  if (beyond != 0) friction = kOvershootFriction;
  const float lost = velocity * (1 - Remaining(friction, seconds));
  velocity -= lost;
  // `lost / friction` is the distance covered while the speed decays by `lost`, which keeps the
  // path much the same at different frame rates.
  const float next = inside + beyond + lost / friction;
  // A flick may run past an end and spring back; a nudge is cut off there.
  if (!nudged || (next >= 0 && next <= range)) return next;
  velocity = 0;
  return std::clamp(next, 0.0f, range);
}

}  // namespace engine
