/*
 * Declares the function through which an engine type registry is handed to the tycoon UI.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterTycoonUiTypes(engine::TypeRegistry& types);

}  // namespace game
