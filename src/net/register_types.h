/*
 * Declares the call that registers the networking types with an engine registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace net {

void RegisterTypes(engine::TypeRegistry& types);

}  // namespace net
