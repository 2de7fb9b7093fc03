#pragma once

#include "framework/engine_names.h"

namespace game {

/// Gives the button on its object a click from one source that all such buttons share. The button
/// itself should be `silent`.
class ButtonSfx : public Component {
 public:
  static void Describe(Schema<ButtonSfx>& schema);

  void OnStart() override;

  /// Goes with its scene, and is made again by the next button.
  static inline Ref<AudioSource> sharedSfx;

 private:
  void Click();
  AudioSource& SharedSource() const;

  Template<AudioSource> sfx;
};

}  // namespace game
