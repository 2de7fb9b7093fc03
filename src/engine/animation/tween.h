#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/animation/spline_path.h"
#include "engine/animation/tween/handle.h"
#include "engine/core/color.h"
#include "engine/scene/scene_object.h"

/// Values that move by themselves. A tween runs in scaled time from the moment it is made, outlives
/// the code that made it and dies with its target. See docs/animation.md.
namespace engine::tween {

/// The root of all tweens: calls `apply` with the eased progress for as long as `target` lives.
Tween Progress(const Entity& target, float seconds, std::function<void(float)> apply);

/// An empty sequence. Give it a target unless it is sure to end.
TweenSequence Sequence(Ref<const Entity> target = {});

/// These reach the tweens whose target is exactly this object, component or asset.
void KillAll(Ref<const Entity> target);
void CompleteAll(Ref<const Entity> target, Callbacks callbacks = Callbacks::Call);
void RewindAll(Ref<const Entity> target);

/// Like `LerpUnclamped`, but exact at both ends.
template <class V>
V Blend(const V& from, const V& to, float t) {
  if (t == 1) return to;
  if constexpr (std::integral<V>) {
    return static_cast<V>(std::llrint(LerpUnclamped<double>(from, to, t)));
  } else if constexpr (std::same_as<V, Quat>) {
    return t == 0 ? from : glm::normalize(glm::slerp(from, to, t));
  } else {
    return LerpUnclamped(from, to, t);
  }
}

template <class T, class Get>
using ValueOf = std::remove_cvref_t<std::invoke_result_t<Get, T&>>;

// Any number, vector, rotation or colour. `get` and `set` are methods of the target, or callables
// that take it first.

template <class T, class Get, class Set>
Tween To(Ref<T> target, Get get, Set set, ValueOf<T, Get> to, float seconds) {
  return Progress(*target, seconds, [=, from = std::optional<decltype(to)>()](float t) mutable {
    if (!from) from = std::invoke(get, *target);
    std::invoke(set, *target, Blend(*from, to, t));
  });
}

template <class T, class Class, class V>
Tween To(Ref<T> target, V Class::* field, std::type_identity_t<V> to, float seconds) {
  return To(target, field, [field](T& holder, V value) { holder.*field = value; }, to, seconds);
}

template <class T, class V, class Set>
Tween Value(Ref<T> target, V from, std::type_identity_t<V> to, float seconds, Set set) {
  return To(target, [from](T&) { return from; }, set, to, seconds);
}

/// Adds `offsetAt(progress)` to whatever else moves a number, vector or colour, so several of these
/// blend.
template <class T, class Get, class Set, class Offset>
Tween Additive(Ref<T> target, Get get, Set set, float seconds, Offset offsetAt) {
  using V = ValueOf<T, Get>;
  struct Written {
    V base;
    V value;
  };
  return Progress(*target, seconds, [=, last = std::optional<Written>()](float t) mutable {
    const V current = std::invoke(get, *target);
    // While nothing else moves it the base stays untouched, so that it comes back exactly.
    const V base = last ? last->base + (current - last->value) : current;
    std::invoke(set, *target, base + offsetAt(t));
    if (target) last = Written{base, std::invoke(get, *target)};
  });
}

template <class T, class Get, class Set>
Tween By(Ref<T> target, Get get, Set set, ValueOf<T, Get> change, float seconds) {
  return Additive(target, get, set, seconds, [change](float t) { return change * t; });
}

/// Heads for `to` from the present value, additively.
template <class T, class Get, class Set>
Tween BlendTo(Ref<T> target, Get get, Set set, ValueOf<T, Get> to, float seconds) {
  return By(target, get, set, to - std::invoke(get, *target), seconds);
}

// Transforms. Positions are in the world unless the name says otherwise; rotations are Euler angles
// within the parent.

Tween Move(Ref<SceneObject> object, Vec3 to, float seconds);
Tween MoveX(Ref<SceneObject> object, float to, float seconds);
Tween MoveY(Ref<SceneObject> object, float to, float seconds);
Tween MoveLocal(Ref<SceneObject> object, Vec3 to, float seconds);
Tween MoveLocalX(Ref<SceneObject> object, float to, float seconds);
Tween MoveLocalY(Ref<SceneObject> object, float to, float seconds);
/// From where it stands through the points, which lie in the parent's space.
Tween LocalPath(Ref<SceneObject> object, std::span<const Vec3> points, float seconds,
                SplinePath::Shape shape = SplinePath::Shape::Straight);
/// By the shortest way.
Tween Rotate(Ref<SceneObject> object, Vec3 to, float seconds);
Tween Scale(Ref<SceneObject> object, Vec3 to, float seconds);
Tween Scale(Ref<SceneObject> object, float to, float seconds);

// The rest are additive: they blend with one another.

Tween MoveBy(Ref<SceneObject> object, Vec3 change, float seconds);
/// About its own axes, by any number of turns.
Tween RotateBy(Ref<SceneObject> object, Vec3 degrees, float seconds);

/// Pushes by `amount` and springs back, `vibrato` swings a second. `elasticity` is how far, from 0
/// to 1, it swings to the other side.
Tween PunchPosition(Ref<SceneObject> object, Vec3 amount, float seconds, int vibrato = 10,
                    float elasticity = 1);
Tween PunchRotation(Ref<SceneObject> object, Vec3 degrees, float seconds, int vibrato = 10,
                    float elasticity = 1);
Tween PunchScale(Ref<SceneObject> object, Vec3 amount, float seconds, int vibrato = 10,
                 float elasticity = 1);

/// Jolts from side to side, `vibrato` times a second and ever less.
Tween ShakePosition(Ref<SceneObject> object, float strength, float seconds, int vibrato = 10);
Tween ShakeRotation(Ref<SceneObject> object, float degrees, float seconds, int vibrato = 10);
Tween ShakeScale(Ref<SceneObject> object, float strength, float seconds, int vibrato = 10);

}  // namespace engine::tween
