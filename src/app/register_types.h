#pragma once

#include "engine/content/type_registry.h"

namespace app {

/// Every component and asset type that content may name.
engine::TypeRegistry AllTypes();

}  // namespace app
