#pragma once

#include "framework/engine_names.h"

namespace game {

class ProgressBarUI;

/// A button that slides in from the right edge for a while, again and again.
class DynamicButton : public Component {
 public:
  enum class State { Startup, Show, Cooldown };

  static void Describe(Schema<DynamicButton>& schema);

  void OnStart() override;
  void OnUpdate() override;

  /// Sends it away if it is shown, and brings it in if it is not.
  void Activate();

  State state = State::Startup;
  int timesShown = 0;

 private:
  void Enter(State next);
  void SlideTo(float x);

  float startTime = 10;
  float showTime = 15;
  float cooldown = 30;
  Ref<ProgressBarUI> progressBar;

  float timer = 0;
  bool active = false;
};

}  // namespace game
