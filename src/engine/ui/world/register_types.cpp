/*
 * Adds the concrete world graphics to the type registry; their abstract base contributes its
 * fields through Extends in their schemas.
 */
#include "engine/ui/world/register_types.h"

#include "engine/content/type_registry.h"
#include "engine/ui/world/sprite_renderer.h"
#include "engine/ui/world/world_bar.h"
#include "engine/ui/world/world_text.h"

namespace engine {

void RegisterWorldGraphicTypes(TypeRegistry& types) {
  types.Add<SpriteRenderer>();
  types.Add<WorldBar>();
  types.Add<WorldText>();
}

}  // namespace engine
