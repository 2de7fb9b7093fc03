#pragma once

#include "framework/engine_names.h"

namespace game {

/// Steps through the ways of steering by touch.
class ControlSwitch : public Component {
 public:
  enum class ControlSceheme { FreeStick, LeftRight, SteeringStrip, AccelerateOnly, SchemeCount };

  static void Describe(Schema<ControlSwitch>& schema);

  void OnStart() override { UpdateUI(); }

  void NextControlScheme();
  void UpdateUI();

  static inline PerRun<ControlSceheme> controlSceheme{ControlSceheme::AccelerateOnly};

 private:
  Ref<Text> text;
  Ref<SceneObject> vstick;
  /// The strip of the steering-strip scheme, which only that scheme shows.
  Ref<SceneObject> strip;
};

}  // namespace game
