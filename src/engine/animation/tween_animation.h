#pragma once

#include <optional>

#include "engine/animation/tween/handle.h"
#include "engine/content/bindable_event.h"

namespace engine {

/// One tween of its object's transform, set up in content.
class TweenAnimation : public Component {
 public:
  enum class Kind { MoveLocal, MoveBy, Rotate, RotateBy, Scale, PunchScale, PunchRotation };

  static void Describe(Schema<TweenAnimation>& schema);

  void OnEnable() override;
  void OnDisable() override { running.Pause(); }

  /// Plays from the start.
  void Play();
  float Duration() const { return duration; }

  BindableEvent<> onComplete;

 private:
  Tween Begin();

  Kind kind = Kind::MoveLocal;
  /// What moves, if not its own object.
  Ref<SceneObject> target;
  /// Where a move, rotation or scale to `to` starts; otherwise from where the object stands.
  std::optional<Vec3> from;
  Vec3 to{0};
  float duration = 1;
  float delay = 0;
  std::optional<Ease> ease;
  int loops = 1;
  bool yoyo = false;
  bool unscaledTime = false;
  bool playOnEnable = true;

  Tween running;
};

}  // namespace engine
