#pragma once

#include "framework/engine_names.h"

namespace game {

/// A clock in the city that shows the device's local time, as two numbers inside three rings.
class Clock : public Component {
 public:
  static void Describe(Schema<Clock>& schema);

  void OnStart() override;
  void OnPhysicsStep() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

 private:
  void ShowHourAndMinute(DateTime now);
  void ShowSecond(DateTime now);

  Ref<Material> hourMat;
  Ref<Material> minuteMat;
  Ref<Material> secondMat;
  Ref<WorldText> hourText;
  Ref<WorldText> minuteText;

  int prevSecond = 0;
  float initialHourPerc = 0;
  float initialMinutePerc = 0;
  float initialSecondPerc = 0;
};

}  // namespace game
