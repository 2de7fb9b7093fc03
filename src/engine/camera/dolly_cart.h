#pragma once

#include "engine/animation/spline_follower.h"

namespace engine {

/// The follower that carries a camera along a spline by itself.
class DollyCart : public SplineFollower {};

}  // namespace engine
