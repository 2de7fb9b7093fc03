#pragma once

#include "framework/engine_names.h"

namespace game {

/// Marks the line where laps end.
class FinishLine : public Component {};

}  // namespace game
