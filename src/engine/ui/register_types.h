/*
 * Declares the function that registers the interface's types.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& types);

}  // namespace engine
