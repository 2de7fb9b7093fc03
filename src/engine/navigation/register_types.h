/*
 * Declares the call that registers the navigation components, without including the registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterNavigationTypes(TypeRegistry& types);

}  // namespace engine
