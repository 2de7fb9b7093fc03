/*
 * Builds the ready-made tweens for scene objects on top of Progress, which wraps a function of the
 * progress in a timeline and hands it to the player. Tweens towards a goal go through To and set
 * the value outright. Punches, shakes and relative changes add an offset instead, so they can
 * overlap: positions and scales through Additive, rotations through a blend shared by the tweens
 * on one object.
 */
#include "engine/animation/tween.h"

#include <map>

#include "engine/animation/tween/tween_player.h"
#include "engine/core/random.h"
#include "engine/scene/per_run.h"
#include "engine/scene/time.h"

namespace engine::tween {
namespace {

using Offset = std::function<Vec3(float progress)>;

// Copies the handles out first, so callbacks run while looping over them may start or end tweens.
// A null target has none.
std::vector<Tween> TweensOf(Ref<const Entity> target) {
  if (!target) return {};
  const auto timelines = Service<TweenPlayer>().TimelinesOf(target.Id());
  return {timelines.begin(), timelines.end()};
}

template <class Get, class Set>
Tween OneAxis(Ref<SceneObject> object, Get get, Set set, int axis, float to, float seconds) {
  const auto getAxis = [=](SceneObject& it) { return (it.*get)()[axis]; };
  const auto setAxis = [=](SceneObject& it, float value) {
    // Reads the whole vector afresh at each step, so the other axes keep what anything else has
    // done to them meanwhile.
    Vec3 whole = (it.*get)();
    whole[axis] = value;
    (it.*set)(whole);
  };
  return To(object, getAxis, setAxis, to, seconds);
}

Tween OffsetPosition(Ref<SceneObject> object, float seconds, Offset offset) {
  return Additive(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, seconds,
                  std::move(offset));
}

/// The additive turns of one object. Rotations do not commute, so each could not take its own part
/// out again: they add their angles up here instead.
class TurnBlend {
 public:
  // Tweens on one object share a blend for as long as one of them holds it. The map has only weak
  // pointers, and entries whose tweens are gone are swept out here.
  static std::shared_ptr<TurnBlend> Of(const SceneObject& object) {
    std::erase_if(*blends, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<TurnBlend>& known = (*blends)[object.GetEntityId()];
    std::shared_ptr<TurnBlend> blend =
        known.expired() ? std::make_shared<TurnBlend>() : known.lock();
    known = blend;
    return blend;
  }

  void Add(SceneObject& object, Vec3 degrees) {
    // Something else has turned the object, or this is the first call. The sum so far is divided
    // out of the present rotation, so that base times sum gives that rotation again and nothing
    // jumps.
    if (object.LocalRotation() != written) {
      base = glm::normalize(object.LocalRotation() * glm::conjugate(FromEuler(total)));
    }
    total += degrees;
    object.SetLocalRotation(base * FromEuler(total));
    written = object.LocalRotation();
  }

 private:
  static inline PerRun<std::map<EntityId, std::weak_ptr<TurnBlend>>> blends;

  Quat base;
  Vec3 total{0};
  std::optional<Quat> written;
};

Tween OffsetRotation(Ref<SceneObject> object, float seconds, Offset offset) {
  const std::shared_ptr<TurnBlend> blend = TurnBlend::Of(*object);
  return Progress(*object, seconds, [=, added = Vec3(0)](float t) mutable {
    const Vec3 degrees = offset(t);
    // Passes on only the change since the last step: an offset going from 10 to 15 degrees adds 5,
    // and one that returns to 0 takes its whole share out again.
    blend->Add(*object, degrees - std::exchange(added, degrees));
  });
}

Tween OffsetScale(Ref<SceneObject> object, float seconds, Offset offset) {
  return Additive(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, seconds,
                  std::move(offset));
}

// Half a second at 10 gives 5 swings. There is at least one, because Swings indexes the peaks and
// divides by their number.
int SwingCount(float seconds, int vibrato) {
  return std::max(1, RoundToInt(seconds * static_cast<float>(vibrato)));
}

/// Half a sine wave towards each peak in turn, every one lower than the one before.
Offset Swings(std::vector<Vec3> peaks) {
  return [peaks = std::move(peaks)](float t) {
    if (t <= 0 || t >= 1) return Vec3(0);
    const float count = static_cast<float>(peaks.size());
    // With 5 peaks, t = 0.3 lies at 1.5, midway through swing 1, where the height is 1 - 1/5 =
    // 0.8. The minimum keeps the index in range should t * count round up to count.
    const float swing = std::min(std::floor(t * count), count - 1);
    const float height = std::sin(kPi * (t * count - swing)) * (1 - swing / count);
    return peaks[static_cast<size_t>(swing)] * height;
  };
}

Offset Punch(Vec3 amount, float seconds, int vibrato, float elasticity) {
  std::vector<Vec3> peaks(SwingCount(seconds, vibrato), amount);
  // Every second peak is turned round: an amount of 2 with elasticity 0.5 gives 2, -1, 2, -1
  // before the fading. At 0 those swings stay at rest.
  for (size_t i = 1; i < peaks.size(); i += 2) peaks[i] *= -Clamp01(elasticity);
  return Swings(std::move(peaks));
}

Offset Shake(float strength, float seconds, int vibrato) {
  // A generator of its own: what is only seen must not change the game's draws.
  Random random(static_cast<std::uint64_t>(Time::Frame()));
  std::vector<Vec3> peaks(SwingCount(seconds, vibrato));
  Vec3 previous(0);
  for (Vec3& peak : peaks) {
    peak = random.OnUnitSphere() * strength;
    // Flipped if it points to the same side as the last one, so that the jolts go to and fro.
    if (Dot(peak, previous) > 0) peak = -peak;
    previous = peak;
  }
  return Swings(std::move(peaks));
}

}  // namespace

Tween Progress(const Entity& target, float seconds, std::function<void(float)> apply) {
  const auto timeline = std::make_shared<ValueTimeline>(std::move(apply));
  timeline->target = target;
  // Zero, negative and NaN lengths all become 0.
  timeline->cycleSeconds = seconds > 0 ? seconds : 0;
  Service<TweenPlayer>().Add(timeline);
  return Tween(timeline);
}

TweenSequence Sequence(Ref<const Entity> target) {
  const auto timeline = std::make_shared<SequenceTimeline>();
  timeline->target = target;
  Service<TweenPlayer>().Add(timeline);
  return TweenSequence(timeline);
}

void KillAll(Ref<const Entity> target) {
  for (const Tween& tween : TweensOf(target)) tween.Kill();
}

void CompleteAll(Ref<const Entity> target, Callbacks callbacks) {
  for (const Tween& tween : TweensOf(target)) tween.Complete(callbacks);
}

void RewindAll(Ref<const Entity> target) {
  // The newest first, so that the value ends where the oldest found it.
  const std::vector<Tween> tweens = TweensOf(target);
  std::for_each(tweens.rbegin(), tweens.rend(), std::mem_fn(&Tween::Rewind));
}

Tween Move(Ref<SceneObject> object, Vec3 to, float seconds) {
  return To(object, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Tween MoveX(Ref<SceneObject> object, float to, float seconds) {
  return OneAxis(object, &SceneObject::Position, &SceneObject::SetPosition, 0, to, seconds);
}

Tween MoveY(Ref<SceneObject> object, float to, float seconds) {
  return OneAxis(object, &SceneObject::Position, &SceneObject::SetPosition, 1, to, seconds);
}

Tween MoveLocal(Ref<SceneObject> object, Vec3 to, float seconds) {
  return To(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween MoveLocalX(Ref<SceneObject> object, float to, float seconds) {
  return OneAxis(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 0, to,
                 seconds);
}

Tween MoveLocalY(Ref<SceneObject> object, float to, float seconds) {
  return OneAxis(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 1, to,
                 seconds);
}

Tween LocalPath(Ref<SceneObject> object, std::span<const Vec3> points, float seconds,
                SplinePath::Shape shape) {
  std::vector<Vec3> stops(points.begin(), points.end());
  return Progress(*object, seconds, [=, path = std::optional<SplinePath>()](float t) mutable {
    if (!path) {
      // Done at the first step and not when the tween is made, so the object may still move during
      // a delay before its start is read.
      stops.insert(stops.begin(), object->LocalPosition());
      path.emplace(stops, false, shape);
    }
    // Goes by length, not by point: with stops at 0, 1 and 4 on a straight line, t = 0.5 gives 2.
    object->SetLocalPosition(path->Evaluate(t).position);
  });
}

Tween Rotate(Ref<SceneObject> object, Vec3 to, float seconds) {
  // Blended as quaternions, so a goal 270 degrees away is reached by turning 90 the other way.
  return To(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, FromEuler(to),
            seconds);
}

Tween Scale(Ref<SceneObject> object, Vec3 to, float seconds) {
  return To(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}

Tween Scale(Ref<SceneObject> object, float to, float seconds) {
  return Scale(object, Vec3(to), seconds);
}

Tween MoveBy(Ref<SceneObject> object, Vec3 change, float seconds) {
  return By(object, &SceneObject::Position, &SceneObject::SetPosition, change, seconds);
}

Tween RotateBy(Ref<SceneObject> object, Vec3 degrees, float seconds) {
  // Angles are summed here and not blended as quaternions, so 720 degrees makes two full turns.
  return OffsetRotation(object, seconds, [degrees](float t) { return degrees * t; });
}

Tween PunchPosition(Ref<SceneObject> object, Vec3 amount, float seconds, int vibrato,
                    float elasticity) {
  // Linear, since Swings shapes the motion itself; the default easing would crowd the first swings
  // together.
  return OffsetPosition(object, seconds, Punch(amount, seconds, vibrato, elasticity))
      .Ease(Ease::Linear);
}

Tween PunchRotation(Ref<SceneObject> object, Vec3 degrees, float seconds, int vibrato,
                    float elasticity) {
  return OffsetRotation(object, seconds, Punch(degrees, seconds, vibrato, elasticity))
      .Ease(Ease::Linear);
}

Tween PunchScale(Ref<SceneObject> object, Vec3 amount, float seconds, int vibrato,
                 float elasticity) {
  return OffsetScale(object, seconds, Punch(amount, seconds, vibrato, elasticity))
      .Ease(Ease::Linear);
}

Tween ShakePosition(Ref<SceneObject> object, float strength, float seconds, int vibrato) {
  // The peaks are drawn once, when the tween is made, so every loop repeats the same jolts.
  return OffsetPosition(object, seconds, Shake(strength, seconds, vibrato)).Ease(Ease::Linear);
}

Tween ShakeRotation(Ref<SceneObject> object, float degrees, float seconds, int vibrato) {
  return OffsetRotation(object, seconds, Shake(degrees, seconds, vibrato)).Ease(Ease::Linear);
}

Tween ShakeScale(Ref<SceneObject> object, float strength, float seconds, int vibrato) {
  return OffsetScale(object, seconds, Shake(strength, seconds, vibrato)).Ease(Ease::Linear);
}

}  // namespace engine::tween
