#pragma once

#include "framework/util/modifiable_stat.h"
#include "modes/abilities/ability.h"

namespace game {

class ShieldEffect;

/// Faster for a while, with a push at the start. Options give it a shield, a layer, a see-through
/// look, something on the car, a collider that catches others, or a pair of portals.
class PowerupBoost : public Ability {
 public:
  static void Describe(Schema<PowerupBoost>& schema);

  void StartEffect() override;
  void EndEffect() override;
  void OnDestroy() override;

 private:
  void FadeOut(MeshRenderer& chassis) const;
  void ShowWheels(bool visible) const;
  void LinkPortals() const;
  void Undo();

  Template<> attachObject;
  std::string attachObjectSlot = "Chassis";
  Template<ParticleSystem> boostParticles;
  Template<> captureCollider;
  float impulse = 5;
  FloatStatMultiplier accelerationMultiplier{2};
  FloatStatMultiplier speedMultiplier{2};
  Vec3 downforce{0, -100, 0};
  float massMultiplier = 1;
  float tiltBalancingForce = 0;
  bool shielded = false;
  int vehicleLayer = -1;
  Ref<Material> vehicleMaterial;
  bool disableSeeThrough = false;

  bool applied = false;
  Ref<ShieldEffect> shield;
  Ref<MeshRenderer> chassisRenderer;
  Ref<Material> oldVehicleMaterial;
  Ref<SceneObject> captureColliderInstance;
  Ref<SceneObject> objectInstance;
};

}  // namespace game
