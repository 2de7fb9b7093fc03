#pragma once

#include "framework/engine_names.h"

namespace game {

/// What a lap or a repair is worth: a minute of the city's idle earnings.
double TrackIncomeUnit();

/// Adds to the city's cash, and lets the amount rise from `position`.
void PayTrackIncome(double cash, Vec3 position);

}  // namespace game
