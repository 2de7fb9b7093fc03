#pragma once

namespace game {

/// The names are part of the save's keys.
enum class DriverSkillType {
  AutoRacing,
  SkipLeft,
  SkipRight,
  RocketFuel,
  MadMax,
  PerfectHandling,
  MaximumProfits,
  MagneticPersonality,
  Acceleration,
  MaxSpeed,
  Grip,
};

}  // namespace game
