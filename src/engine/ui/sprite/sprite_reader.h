#pragma once

#include <memory>

#include "engine/content/content_value.h"
#include "engine/ui/sprite/sprite_source.h"

namespace engine {

/// Reads the definition of a sprite, whose forms are listed in docs/text_and_sprites.md.
std::shared_ptr<const SpriteSource> ReadSpriteDefinition(const ContentValue& definition);

}  // namespace engine
