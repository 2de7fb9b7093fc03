#pragma once

#include <functional>

#include "engine/modelling/geometry/solid.h"
#include "engine/modelling/recipe/part_fields.h"

namespace engine {

using ShapeMaker = std::function<Solid()>;

/// Reads and checks a part's shape ("box", "lathe" and so on) with its options; nothing is built
/// yet.
ShapeMaker ReadShape(PartFields& fields);

}  // namespace engine
