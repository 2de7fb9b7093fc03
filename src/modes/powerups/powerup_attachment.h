#pragma once

#include "modes/abilities/ability.h"

namespace game {

/// Fastens an object, such as a wrecking ball, to the car's body.
class PowerupAttachment : public Ability {
 public:
  static void Describe(Schema<PowerupAttachment>& schema);

  void StartEffect() override;

 private:
  Template<ParticleSystem> triggerParticles;
  Template<> attachment;
  /// In the body's frame.
  Vec3 attachmentSpawnOffset{0};
  Vec3 applyForce{0};
};

}  // namespace game
