/*
 * Declares the function that adds the tycoon's types to a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterTycoonTypes(engine::TypeRegistry& types);

}  // namespace game
