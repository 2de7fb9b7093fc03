#pragma once

#include "tycoon/staff/mini_mechanic.h"

namespace game {

class BonusCarSpawnpoint;

/// The figure of a minion at a repair bay.
class Minion : public Component {
 public:
  static void Describe(Schema<Minion>& schema);

  void Initialize() { StopWorking(); }
  void StartWorking(Ref<BonusCarSpawnpoint> bay);
  void StopWorking();

  Ref<BonusCarSpawnpoint> targetCar;
  MiniMechanic miniMechanic;

 private:
  Ref<Animator> animator;
  Ref<ParticleSystem> activeEffect;
};

}  // namespace game
