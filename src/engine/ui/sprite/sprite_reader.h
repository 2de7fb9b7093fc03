#pragma once

#include <memory>

#include "engine/core/json.h"
#include "engine/ui/sprite/sprite_drawing.h"

namespace engine {

class SpriteLibrary;

/// Reads the definition of a drawing (see docs/text_and_sprites.md), and takes the sprites that it
/// names from `library`. Throws an exception that says which layer is wrong, and how.
std::shared_ptr<SpriteDrawing> ReadSpriteDrawing(const Json& definition, SpriteLibrary& library);

}  // namespace engine
