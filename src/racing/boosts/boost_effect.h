#pragma once

#include <functional>

#include "framework/util/modifiable_stat.h"
#include "net/scene/network_component.h"

namespace game {

class VehicleController;

/// Makes the car above it faster for a while, and then destroys its own object.
class BoostEffect : public net::NetworkComponent {
 public:
  static void Describe(Schema<BoostEffect>& schema);
  /// Creates a boost on every peer's copy of the car. Of what `adjust` sets, only
  /// `autoStartDuration` reaches the others.
  static void Spawn(const VehicleController& vehicle, Template<> prefab,
                    const std::function<void(BoostEffect&)>& adjust);

  void OnStart() override;
  void OnPhysicsStep() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void SerializeCreate(net::NetworkWriter& writer) override;
  void DeserializeCreate(net::NetworkReader& reader) override;

  /// Multiplies `acceleration` and `maxSpeed`, and pushes as `VehicleController::Push` does.
  void StartBoost(float duration, float multiplier, float force);

  float autoStartDuration = 0;
  float autoStartForce = 0;

 private:
  void LightFlames(float duration);

  Ref<ParticleSystem> boostParticles;
  bool autoStart = false;
  float autoStartMultiplier = 1;

  float boostForce = 0;
  float boostTime = 0;
  Ref<VehicleController> vehicle;
  FloatStatMultiplier boostModifier{1};
};

}  // namespace game
