#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterAccountTypes(engine::TypeRegistry& types);

}  // namespace game
