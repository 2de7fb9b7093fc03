/*
 * Names the kinds of shop; their order matters, as `Department` indexes `buildings` by it.
 */
#pragma once

namespace game {

enum class DepartmentType { Tires, Engines, Steering, Suspension, Paintjob, Refueling, Tuning };

}  // namespace game
