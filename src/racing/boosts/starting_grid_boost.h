#pragma once

#include "racing/boosts/exhaust_flames.h"

namespace game {

/// Pushes its car along the stretch from the grid to the line, on every lap.
class StartingGridBoost : public Component {
 public:
  static void Describe(Schema<StartingGridBoost>& schema);

  void OnStart() override;
  void OnUpdate() override;
  void OnPhysicsStep() override;

  float power = 0;

 private:
  Ref<VehicleController> vehicle;
  ExhaustFlames flames;
  bool active = false;
};

}  // namespace game
