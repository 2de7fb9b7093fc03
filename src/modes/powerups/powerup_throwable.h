#pragma once

#include "modes/abilities/ability.h"

namespace game {

/// Throws an object, once, from a little ahead of the car.
class PowerupThrowable : public Ability {
 public:
  static void Describe(Schema<PowerupThrowable>& schema);

  void StartEffect() override;

 private:
  Template<> throwable;
  float spawnOffset = 4;
  /// How high over the car's body it starts.
  float spawnPosY = 4.5f;
};

}  // namespace game
