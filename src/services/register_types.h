/*
 * Declares the call that registers the service types with a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterServiceTypes(engine::TypeRegistry& types);

}  // namespace game
