/*
 * Binds the sprite renderer through which an emoji is given its picture.
 */
#include "tycoon/customers/emoji_fx.h"

#include "engine/content/schema.h"
#include "engine/ui/world/sprite_renderer.h"

namespace game {

void EmojiFX::Describe(Schema<EmojiFX>& schema) {
  schema.Required("spriteRenderer", &EmojiFX::spriteRenderer);
}

}  // namespace game
