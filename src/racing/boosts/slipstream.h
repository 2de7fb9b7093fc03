#pragma once

#include "framework/util/modifiable_stat.h"

namespace game {

class VehicleController;

/// Raises a car's top speed while it drives close behind another.
class Slipstream : public Component {
 public:
  static void Describe(Schema<Slipstream>& schema);

  void OnStart() override;
  void OnUpdate() override;

  /// From 0 to 1.
  float Strength() const;

 private:
  void ReadDebugKeys();
  bool IsBehindAnotherCar() const;
  void Build();
  void Fade();
  void Apply(float factor);

  /// The share that full strength adds to `maxSpeed`.
  float maxPower = 0;
  float maxDistance = 0;
  float minVelocity = 0;
  Template<ParticleSystem> effectPrefab;

  Ref<VehicleController> vehicle;
  Ref<ParticleSystem> effect;
  float effectStartEmissionRate = 0;
  float upgradeMultiplier = 1;
  bool hasDebugKeys = false;

  float timer = 0;
  /// The strength in whole steps, so that it fades to exactly nothing.
  int steps = 0;
  FloatStatMultiplier slipstream{1};
};

}  // namespace game
