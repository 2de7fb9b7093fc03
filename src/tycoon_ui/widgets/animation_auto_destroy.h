#pragma once

#include "framework/engine_names.h"

namespace game {

/// Destroys its object when the state that its animator starts in has played.
class AnimationAutoDestroy : public Component {
 public:
  static void Describe(Schema<AnimationAutoDestroy>& schema);

  void OnStart() override;

 private:
  float delay = 0;
};

}  // namespace game
