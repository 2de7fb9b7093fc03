#pragma once

#include <set>

#include "modes/abilities/ability.h"

namespace game {

/// A beam of three rays ahead of the car that freezes each car it meets, once.
class PowerupFreeze : public Ability {
 public:
  static void Describe(Schema<PowerupFreeze>& schema);

  void OnStart() override;
  void OnUpdate() override;
  void StartEffect() override;

 private:
  void CastBeam();

  Template<ParticleSystem> freezeParticles;
  Template<> freezeCube;
  std::set<engine::EntityId> hitPlayers;
  LayerMask vehicleLayerMask;
};

}  // namespace game
