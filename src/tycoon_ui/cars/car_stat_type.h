#pragma once

namespace game {

/// The names are part of the save's keys.
enum class CarStatType { Acceleration, Speed, Turning, Suspension, Grip, Steering, Tuning };

}  // namespace game
