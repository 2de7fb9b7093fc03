#pragma once

#include "framework/engine_names.h"

namespace game {

/// One frame's turn of a body back towards upright, damped so that it settles, once it leans more
/// than `leaning` degrees: for cars that an effect throws about, since an arena has no way to right
/// a car that lands on its side or its roof.
void TurnTowardsUpright(RigidBody& body, float leaning = 0);

}  // namespace game
