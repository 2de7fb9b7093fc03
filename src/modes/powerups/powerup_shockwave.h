#pragma once

#include "modes/abilities/ability.h"

namespace game {

/// Pushes away every loose body near the car, stuns every other car there and knocks props over.
class PowerupShockwave : public Ability {
 public:
  static void Describe(Schema<PowerupShockwave>& schema);

  void StartEffect() override;

 private:
  static constexpr float kRadius = 15;
  static constexpr float kPush = 10;

  Ref<ScriptableEvent> shockwave2in1Event;
};

}  // namespace game
