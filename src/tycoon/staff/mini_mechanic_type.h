/*
 * Names the kinds of mechanic, which decide whether a level helps taps or the minions' pace.
 */
#pragma once

namespace game {

enum class MiniMechanicType { Welder, Fueler, TireChanger, Washer, EngineFixer };

}  // namespace game
