#pragma once

#include "framework/engine_names.h"

namespace game {

/// Lengthens the boosts that its car gets from pads.
class ImprovedBoostZone : public Component {
 public:
  static constexpr float DURATION_BONUS = 0.4f;

  void OnStart() override;

  float GetDurationBonus() const { return DURATION_BONUS * upgradeMultiplier; }

 private:
  float upgradeMultiplier = 1;
};

}  // namespace game
