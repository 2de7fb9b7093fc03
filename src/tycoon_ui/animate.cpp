/*
 * Animates objects, images, materials and list rows frame by frame. Most timed routines read the
 * starting state, then hand a callback to `Over` or `Appear`, which calls it with a fraction that
 * ends at 1. The callbacks work from that starting state and not from the last frame, so no error
 * builds up. The endless loops do the same with a swing between -1 and 1. `ResourceFlow` and the
 * text fade leave the work to tweens instead.
 */
#include "tycoon_ui/animate.h"

#include <cmath>
#include <functional>

#include "engine/animation/tween.h"
#include "engine/render/material.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"

namespace game::Animate {
namespace {

constexpr float kOvershoot = 1.70158f;
constexpr float kAppearSeconds = 0.5f;
constexpr float kListSeconds = 0.3f;
constexpr float kFlowSway = 60;

/// Shows the fraction of `seconds` gone by in every frame, and 1 in the last.
Routine Over(Ref<const engine::Entity> target, float seconds, std::function<void(float)> show) {
  // Measured against the clock, so a slow frame skips ahead and the length stays the same. With 0
  // seconds the loop is passed over and only the final 1 is shown.
  const double start = Time::Now();
  while (target && Time::Now() < start + seconds) {
    show(static_cast<float>((Time::Now() - start) / seconds));
    co_await NextFrame();
  }
  // The loop stops short of 1, so this call is what puts the target exactly at its end state. The
  // target may have been destroyed during the last wait, hence the check.
  if (target) show(1);
}

/// Like `Over`, but its first frame already counts.
Routine Appear(Ref<const engine::Entity> target, bool unscaledTime,
               std::function<void(float)> show) {
  for (float elapsed = 0; target && elapsed < kAppearSeconds;) {
    // Time is added before the first call, so a popup isn't drawn at scale 0 first: a frame of 0.1
    // s shows 0.2 at once. Unscaled time is capped per frame, so one long hitch can't swallow the
    // whole animation.
    elapsed +=
        unscaledTime ? std::min<float>(Time::UnscaledDelta(), Time::kLongestFrame) : Time::Delta();
    show(Clamp01(elapsed / kAppearSeconds));
    co_await NextFrame();
  }
}

// Runs on the shared clock and not from the start of a routine, so objects with the same speed
// swing in step. The speed is in radians per second: 3.14 gives a full swing in about two seconds.
float Swing(float speed) { return static_cast<float>(std::cos(Time::Now() * speed)); }

float EaseIf(bool easeOut, float t) { return easeOut ? EaseOutBack(t) : t; }

void SetLocalY(SceneObject& object, float y) {
  const Vec3 position = object.LocalPosition();
  object.SetLocalPosition({position.x, y, position.z});
}

// A row held in place by hand, with the height it had while the layout still placed it.
struct PinnedRow {
  Ref<UiRect> rect;
  float y = 0;
};

/// Takes the rows after `row` out of their layout.
std::vector<PinnedRow> PinRowsAfter(SceneObject& row) {
  // Rows that already ignore the layout are left out, so `RemoveFromList` won't put them into it
  // afterwards. The heights are all read before the first row is taken out, since that may let the
  // layout move the others.
  std::vector<PinnedRow> pinned;
  const Ref<SceneObject> list = row.Parent();
  for (int index = row.SiblingIndex() + 1; index < list->ChildCount(); ++index) {
    const SceneObject& later = list->Child(index);
    const Ref<UiRect> rect = later.GetComponent<UiRect>();
    if (rect && rect->FollowsLayout()) pinned.push_back({rect, later.LocalPosition().y});
  }
  for (const PinnedRow& later : pinned) later.rect->SetIgnoreLayout(true);
  return pinned;
}

engine::Tween FlyIcon(Ref<SceneObject> icon, Vec3 way, float duration, float delay) {
  // A shorter flight takes off later, so the icons leave scattered but land together. With a
  // duration of 1, a delay of 0.2 and a draw of 0.8, the icon leaves at 0.4 and lands at 1.2.
  const float flightSeconds = Random::Shared().Range(0.8f, 1.0f) * duration;
  const float takeOff = duration - flightSeconds + delay;
  const Vec3 sway = kRight * Random::Shared().Range(-1.0f, 1.0f) * kFlowSway;

  tween::PunchScale(icon, Vec3(-0.5f), duration, 1, 1);
  // Two legs of half the flight go out sideways and come back, so the sway adds nothing to where
  // the icon lands.
  tween::MoveBy(icon, sway, flightSeconds / 2).Yoyo(2).Ease(Ease::InOutCubic).Delay(takeOff);
  return tween::MoveBy(icon, way, flightSeconds)
      .Ease(Ease::InOutCubic)
      .Delay(takeOff)
      .OnComplete([icon] { icon->Destroy(); });
}

}  // namespace

// Passes 1 before it settles: 0.5 gives about 1.09, and the peak is about 1.1 near 0.58. Callers
// must cope with a value above 1.
float EaseOutBack(float time) {
  const float rest = time - 1;
  return rest * rest * ((kOvershoot + 1) * rest + kOvershoot) + 1;
}

Routine RotateLoopLin(Ref<SceneObject> obj, Vec3 angle, float speed) {
  const Vec3 start = obj->Euler();
  float phase = 0;
  float direction = 1;
  while (obj) {
    // The clamp makes the phase land on exactly 1 or -1, which the comparison below needs to turn
    // the direction round. At a speed of 2 the first side is reached after half a second.
    phase = std::clamp(phase + direction * speed * Time::Delta(), -1.0f, 1.0f);
    if (std::abs(phase) == 1) direction = -phase;
    obj->SetEuler(start + angle * phase);
    co_await NextFrame();
  }
}

Routine RotateLoopCos(Ref<SceneObject> obj, Vec3 angle, float speed) {
  const Vec3 start = obj->Euler();
  while (obj) {
    obj->SetEuler(start + angle * Swing(speed));
    co_await NextFrame();
  }
}

// Works on the world position read at the start, so a parent that moves does not carry the object
// along.
Routine Bounce(Ref<SceneObject> obj, Vec3 vector, float speed) {
  const Vec3 start = obj->Position();
  while (obj) {
    obj->SetPosition(start + vector * Swing(speed));
    co_await NextFrame();
  }
}

// Relative to the scale at the start, so runs add up: 1.2 twice gives 1.44.
Routine ScaleBy(Ref<SceneObject> obj, float scale, float duration, bool easeOut) {
  const Vec3 start = obj->LocalScale();
  co_await Over(obj, duration, [=](float t) {
    obj->SetLocalScale(tween::Blend(start, start * scale, EaseIf(easeOut, t)));
  });
}

Routine BounceScale(Ref<SceneObject> obj, float scaleBy, float duration) {
  const Vec3 start = obj->LocalScale();
  // The factor climbs to 1 at half time and falls again: 0.25 gives 0.5, 0.5 gives 1, and the
  // closing 1 gives 0, which restores the starting scale.
  co_await Over(obj, duration, [=](float t) {
    obj->SetLocalScale(tween::Blend(start, start * scaleBy, 1 - std::abs(2 * t - 1)));
  });
}

Routine ImageFill(Ref<engine::Surface> image, float fill, float duration, bool easeOut) {
  const float start = image->fillAmount;
  co_await Over(image, duration, [=](float t) {
    image->fillAmount = tween::Blend(start, fill, EaseIf(easeOut, t));
  });
}

Routine FadeOutTextAfter(Ref<Text> text, float delay, float duration) {
  co_await Seconds(delay);
  // The text may be gone after the wait. The routine ends as the fade begins, so waiting for it
  // does not wait for the fade.
  if (text) tween::Fade(text, 0, duration).Ease(Ease::Linear).Unscaled();
}

Routine FadeIn(Ref<Material> material, bool unscaledTime) {
  const Color full = material->GetColor();
  co_await Appear(material, unscaledTime, [=](float t) {
    material->SetColor(Material::kColor, tween::Blend(Color{0, 0, 0, 0}, full, t));
  });
}

Routine PopupOpen(Ref<SceneObject> transform, bool unscaledTime) {
  // The present scale is taken as the full one, so a second run begun while the first still grows
  // would settle at a smaller size.
  const Vec3 full = transform->LocalScale();
  co_await Appear(transform, unscaledTime,
                  [=](float t) { transform->SetLocalScale(full * EaseOutBack(t)); });
}

Routine AddToList(Ref<SceneObject> row) {
  const Ref<UiRect> rect = row->GetComponent<UiRect>();
  // The layout has to be settled first, or the height and position read below would not be the
  // row's final ones.
  rect->RebuildLayout();
  const float height = rect->Size().y;
  const float y = row->LocalPosition().y;
  const Vec3 scale = row->LocalScale();
  co_await Over(row, kListSeconds, [=](float t) {
    const float unfolded = EaseOutBack(t);
    row->SetLocalScale(scale * Vec3(1, unfolded, 1));
    // The row slides down from one height above its place as it unfolds. With a height of 80 it
    // starts at `y` + 80 and ends at `y`.
    SetLocalY(*row, y + (1 - unfolded) * height);
  });
}

Routine RemoveFromList(Ref<SceneObject> row) {
  const Ref<UiRect> rect = row->GetComponent<UiRect>();
  const float height = rect->Size().y;
  const Vec3 scale = row->LocalScale();
  const std::vector<PinnedRow> below = PinRowsAfter(*row);
  // The row and those below leave the layout, which would otherwise compete with the positions set
  // in each frame.
  rect->SetIgnoreLayout(true);

  co_await Over(row, kListSeconds, [=](float t) {
    const float folded = EaseOutBack(t);
    row->SetLocalScale(scale * Vec3(1, 1 - folded, 1));
    for (const PinnedRow& later : below) {
      if (later.rect) SetLocalY(later.rect->Object(), later.y + folded * height);
    }
  });

  // Reached even if the row was destroyed midway, because `Over` simply ends; the rows below still
  // return to the layout. Any of them may have gone meanwhile, hence the check.
  for (const PinnedRow& later : below) {
    if (later.rect) later.rect->SetIgnoreLayout(false);
  }
  if (row) row->Destroy();
}

engine::TweenSequence ResourceFlow(Ref<SceneObject> item, Vec3 source, Vec3 target, int count,
                                   float duration, float delay, Ref<SceneObject> parent) {
  engine::Tween lastFlight;
  for (int index = 0; index < count; ++index) {
    const Ref<SceneObject> icon = Instantiate(item, parent);
    // A rectangle finds its home when it is first laid out, which would undo the placing.
    if (const Ref<UiRect> rect = icon->GetComponent<UiRect>()) rect->LayOutIfNeeded();
    icon->SetPosition(source);
    lastFlight = FlyIcon(icon, target - source, duration, delay);
  }
  engine::TweenSequence sequence = tween::Sequence();
  // The flights land together, so the last one stands for them all. With a count of 0 there is
  // none, and the sequence stays empty.
  if (count > 0) sequence.Append(lastFlight);
  return sequence;
}

}  // namespace game::Animate
