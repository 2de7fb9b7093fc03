/*
 * Declares the function that adds the world graphics to a type registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterWorldGraphicTypes(TypeRegistry& types);

}  // namespace engine
