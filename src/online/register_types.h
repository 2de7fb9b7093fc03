/*
 * Declares the single call that puts the online types into a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterOnlineTypes(engine::TypeRegistry& types);

}  // namespace game
