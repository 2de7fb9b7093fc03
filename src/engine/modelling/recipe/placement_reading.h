#pragma once

#include <vector>

#include "engine/modelling/recipe/model_part.h"
#include "engine/modelling/recipe/part_fields.h"

namespace engine {

/// Reads "scale", "turn", "at", "repeat", "around" and "mirror", which apply in that order.
std::vector<ModelPart::Copy> ReadCopies(PartFields& fields);

}  // namespace engine
