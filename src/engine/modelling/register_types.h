/*
 * Declares the call that adds the modelling types to a registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterModellingTypes(TypeRegistry& types);

}  // namespace engine
