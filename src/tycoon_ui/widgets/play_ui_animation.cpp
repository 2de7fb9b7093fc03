/*
 * Builds one tween sequence at start from the configured fields: a delay, then either a punch of
 * the scale or a move along a path.
 */
#include "tycoon_ui/widgets/play_ui_animation.h"

#include "engine/animation/tween.h"
#include "engine/content/schema.h"

namespace game {

void PlayUIAnimation::Describe(Schema<PlayUIAnimation>& schema) {
  // The schema key differs from the member's name, so the two have to be matched by hand.
  schema.Field("animation", &PlayUIAnimation::type);
  schema.Field("amount", &PlayUIAnimation::amount);
  schema.Field("path", &PlayUIAnimation::path);
  schema.Field("duration", &PlayUIAnimation::duration);
  schema.Field("delay", &PlayUIAnimation::delay);
  schema.Field("loops", &PlayUIAnimation::loops);
}

void PlayUIAnimation::OnStart() {
  // A duration of zero or less switches the animation off.
  if (duration <= 0) return;
  engine::TweenSequence sequence = tween::Sequence(Object()).AppendInterval(delay);
  if (type == AnimationType::PunchScale) {
    sequence.Append(tween::PunchScale(Object(), amount, duration)).Loops(loops);
  } else {
    sequence.Append(tween::LocalPath(Object(), path, duration)).Yoyo(loops);
  }
}

}  // namespace game
