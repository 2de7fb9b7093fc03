#pragma once

#include "engine/animation/tween/handle.h"
#include "framework/engine_names.h"

namespace game {

/// Dips the whole screen into a colour between two scenes.
class UIFadeTransition : public Component {
 public:
  static void Describe(Schema<UIFadeTransition>& schema);

  void OnEnable() override;

  /// The screen goes dark.
  Tween TransitionOut();
  /// The dark lifts.
  Tween TransitionIn();

  /// The one that was enabled last.
  static inline Ref<UIFadeTransition> Instance;

 private:
  Tween Fade(float from, float to, float seconds);

  /// On an object below this one, which is active only while it covers anything.
  Ref<Graphic> image;
};

}  // namespace game
