#pragma once

#include "online/floaters/floater.h"

namespace game {

/// A floater with a text that shows for a while after it is set, then fades out.
class FloaterText : public Floater {
 public:
  static void Describe(Schema<FloaterText>& schema);

  void OnStart() override;
  void OnUpdate() override;

  void SetString(const std::string& floaterString);
  void FadeOut(float duration);

  Ref<Text> text;
  bool alwaysShow = false;
  float maxShowDuration = 2;
  float showTimer = 0;

 private:
  Routine Fade(float duration);

  RoutineHandle fadeRoutine;
  RoutineHandle bounceRoutine;
};

}  // namespace game
