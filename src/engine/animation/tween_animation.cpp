/*
 * Builds and runs one transform tween from values set in content. Play discards the previous run,
 * has Begin make the tween for the chosen kind, then applies delay, loops and the optional
 * settings. The running handle is kept, so that a disable can pause it and the next Play can
 * rewind it.
 */
#include "engine/animation/tween_animation.h"

#include "engine/animation/tween.h"
#include "engine/content/schema.h"

namespace engine {

void TweenAnimation::Describe(Schema<TweenAnimation>& schema) {
  schema.Required("kind", &TweenAnimation::kind);
  schema.Field("target", &TweenAnimation::target);
  schema.Field("from", &TweenAnimation::from);
  schema.Required("to", &TweenAnimation::to);
  schema.Field("duration", &TweenAnimation::duration);
  schema.Field("delay", &TweenAnimation::delay);
  schema.Field("ease", &TweenAnimation::ease);
  schema.Field("loops", &TweenAnimation::loops);
  schema.Field("yoyo", &TweenAnimation::yoyo);
  schema.Field("unscaledTime", &TweenAnimation::unscaledTime);
  schema.Field("playOnEnable", &TweenAnimation::playOnEnable);
  schema.Field("onComplete", &TweenAnimation::onComplete);
  schema.Action("Play", &TweenAnimation::Play);
}

void TweenAnimation::OnEnable() {
  if (playOnEnable) Play();
}

void TweenAnimation::Play() {
  // Rewinding has to come first, because a killed timeline ignores every seek.
  running.Rewind().Kill();
  // Kept when complete, since the player would otherwise kill it at its end and a later rewind
  // would do nothing. The callback holds a Ref, as this component may be gone by then.
  running = Begin().Delay(delay).Loops(loops).KeepWhenComplete().OnComplete([self = Ref(this)] {
    if (self) self->onComplete.Raise();
  });
  if (ease) running.Ease(*ease);
  if (yoyo) running.Yoyo(loops);
  if (unscaledTime) running.Unscaled();
}

// Only the first three kinds use from. It is applied at once, so the object already stands there
// during the delay.
Tween TweenAnimation::Begin() {
  SceneObject& object = target ? *target : Object();
  switch (kind) {
    case Kind::MoveLocal:
      if (from) object.SetLocalPosition(*from);
      return tween::MoveLocal(object, to, duration);
    case Kind::Rotate:
      if (from) object.SetLocalEuler(*from);
      return tween::Rotate(object, to, duration);
    case Kind::Scale:
      if (from) object.SetLocalScale(*from);
      return tween::Scale(object, to, duration);
    case Kind::MoveBy:
      return tween::MoveBy(object, to, duration);
    case Kind::RotateBy:
      return tween::RotateBy(object, to, duration);
    case Kind::PunchScale:
      return tween::PunchScale(object, to, duration);
    case Kind::PunchRotation:
      return tween::PunchRotation(object, to, duration);
  }
  return {};
}

}  // namespace engine
