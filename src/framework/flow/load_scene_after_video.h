#pragma once

#include "framework/engine_names.h"

namespace game {

class IntroPlayer;

/// Goes on to the player's city when the intro ends.
class LoadSceneAfterVideo : public Component {
 public:
  static void Describe(Schema<LoadSceneAfterVideo>& schema);

  void OnCreate() override;
  void OnStart() override;

 private:
  Ref<IntroPlayer> videoPlayer;
};

}  // namespace game
