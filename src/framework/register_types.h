/*
 * Declares the single entry point that registers the framework's types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterFrameworkTypes(engine::TypeRegistry& types);

}  // namespace game
