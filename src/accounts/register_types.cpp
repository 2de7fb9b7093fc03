#include "accounts/register_types.h"

#include "accounts/library/account_system.h"
#include "engine/content/type_registry.h"

namespace game {

void RegisterAccountTypes(engine::TypeRegistry& types) { types.Add<kestrova::AccountSystem>(); }

}  // namespace game
