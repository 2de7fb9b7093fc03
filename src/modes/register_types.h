/*
 * Declares the one call that adds the modes' component types to a registry.
 */
#pragma once

#include "framework/engine_names.h"

namespace game {

void RegisterModeTypes(TypeRegistry& types);

}  // namespace game
