#pragma once

#include "framework/engine_names.h"

namespace engine {
class Surface;
}

namespace game {

/// The speedometer: a radial bar and a number. The mode feeds it every frame.
class CarSpeedIndicator : public Component {
 public:
  static void Describe(Schema<CarSpeedIndicator>& schema);

  /// Fills the bar by the speed's share of `carMaxSpeed`, beyond full when faster.
  void UpdateCurrentSpeed(float speed);

  /// Its fill is the speed's share, and its colour is the mode's to change.
  Ref<engine::Surface> progressBarRadial;
  float carMaxSpeed = 1;
  float currentSpeed = 0;

 private:
  Ref<Text> carSpeed;
};

}  // namespace game
