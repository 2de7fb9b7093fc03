#pragma once

#include "framework/engine_names.h"
#include "tycoon/boosters/booster_type.h"

namespace game {

/// A boost that runs for a while. `GarageController` keeps one of each type; none is saved.
struct Booster {
  using Type = BoosterType;

  /// Replaces whatever time was left.
  void Activate(float time);
  void Consume(float time);
  void Deactivate();

  static inline Event<> OnBoosterEnabledEvent;
  static inline Event<> OnBoosterDisabledEvent;

  Type type = Type::FastService;
  /// Seconds left.
  float duration = 0;
  bool active = false;
};

}  // namespace game
