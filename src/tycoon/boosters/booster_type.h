/*
 * Names the timed boosts, by which `BoosterUI` looks up its own.
 */
#pragma once

namespace game {

enum class BoosterType { FastService, FastInflow, FastManager, RocketFuel };

}  // namespace game
