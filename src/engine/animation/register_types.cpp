/*
 * Registers the assets and components of animation, so that content can name them.
 */
#include "engine/animation/register_types.h"

#include "engine/animation/animation_set.h"
#include "engine/animation/animator.h"
#include "engine/animation/spline.h"
#include "engine/animation/spline_content.h"
#include "engine/animation/spline_follower.h"
#include "engine/animation/spline_spawner.h"
#include "engine/animation/tween_animation.h"
#include "engine/content/type_registry.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& types) {
  types.Add<AnimationSet>();
  types.Add<Animator>();
  types.Add<Spline>();
  types.Add<SplineFollower>();
  types.Add<SplineLayout>();
  types.Add<SplineSpawner>();
  types.Add<TweenAnimation>();
  // The shorthand leads to `animations`, the only field that an Animator requires; its other
  // fields keep their defaults unless they are written.
  types.AddShorthand<Animator>("animator", "animations");
}

}  // namespace engine
