/*
 * Declares the one call that enters the racing types into a type registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterRacingTypes(engine::TypeRegistry& types);

}  // namespace game
