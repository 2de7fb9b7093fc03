/*
 * Declares the one function that enters the render types in a registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);

}  // namespace engine
