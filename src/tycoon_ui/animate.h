#pragma once

#include "engine/animation/tween/handle.h"
#include "framework/engine_names.h"

/// Small animations for the interface and the world. A routine does nothing until the caller starts
/// it on a component; it ends early if what it moves is destroyed.
namespace game::Animate {

/// 0 at 0 and 1 at 1, with an overshoot between.
float EaseOutBack(float time);

// These three never end. Each swings to both sides of where the object is.
Routine RotateLoopLin(Ref<SceneObject> obj, Vec3 angle, float speed);
Routine RotateLoopCos(Ref<SceneObject> obj, Vec3 angle, float speed);
Routine Bounce(Ref<SceneObject> obj, Vec3 vector, float speed);

Routine ScaleBy(Ref<SceneObject> obj, float scale, float duration, bool easeOut = true);
/// Up to `scaleBy` times its size and back.
Routine BounceScale(Ref<SceneObject> obj, float scaleBy, float duration);
Routine ImageFill(Ref<engine::Surface> image, float fill, float duration = 0.5f,
                  bool easeOut = true);
/// The delay is game time, the fade real time.
Routine FadeOutTextAfter(Ref<Text> text, float delay, float duration);

// These two grow from nothing to the present colour or scale in half a second.
Routine FadeIn(Ref<Material> material, bool unscaledTime);
Routine PopupOpen(Ref<SceneObject> transform, bool unscaledTime);

/// Unfolds a new row of a column.
Routine AddToList(Ref<SceneObject> row);
/// Folds a row away while those below close the gap, then destroys it.
Routine RemoveFromList(Ref<SceneObject> row);

/// Flies copies of `item` to `target`, where all arrive after `delay` + `duration` and are
/// destroyed. It starts at once, and the sequence ends with the last flight.
engine::TweenSequence ResourceFlow(Ref<SceneObject> item, Vec3 source, Vec3 target, int count,
                                   float duration, float delay, Ref<SceneObject> parent = {});

}  // namespace game::Animate
