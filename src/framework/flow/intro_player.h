#pragma once

#include "framework/engine_names.h"

namespace game {

/// The intro: an animation that plays by itself and calls `Finish` at its end, and a soundtrack.
class IntroPlayer : public Component {
 public:
  static void Describe(Schema<IntroPlayer>& schema);

  void OnStart() override;

  void Mute();
  void Finish() { OnClipEnded.Raise(); }

  Event<> OnClipEnded;

 private:
  Ref<AudioSource> soundtrack;
};

}  // namespace game
