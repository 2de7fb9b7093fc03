/*
 * Schedules its object's destruction once, at start, after the length of the animator's state plus
 * a configurable extra delay.
 */
#include "tycoon_ui/widgets/animation_auto_destroy.h"

#include "engine/animation/animator.h"
#include "engine/content/schema.h"

namespace game {

void AnimationAutoDestroy::Describe(Schema<AnimationAutoDestroy>& schema) {
  schema.Field("delay", &AnimationAutoDestroy::delay);
}

void AnimationAutoDestroy::OnStart() {
  Object().DestroyAfter(GetComponent<Animator>()->StateLength() + delay);
}

}  // namespace game
