#pragma once

namespace engine {

enum class ForceMode {
  /// Newtons, for the length of the next physics step.
  Force,
  /// Metres per second squared for the next step, whatever the mass and inertia.
  Acceleration,
  /// Newton seconds, at once.
  Impulse,
  /// Metres per second at once, whatever the mass and inertia.
  VelocityChange,
};

}  // namespace engine
