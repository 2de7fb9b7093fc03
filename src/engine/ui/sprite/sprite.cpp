#include "engine/ui/sprite/sprite.h"

#include "engine/core/log.h"
#include "engine/ui/sprite/sprite_library.h"
#include "engine/ui/sprite/sprite_source.h"

namespace engine {

Sprite Sprite::Named(std::string_view name) {
  try {
    return SpriteLibrary::Get().Require(name);
  } catch (const std::exception& error) {
    log::EngineError("The sprite \"{}\" cannot be made: {}", name, error.what());
    return {};
  }
}

Sprite Sprite::Find(std::string_view name) { return SpriteLibrary::Get().Find(name); }

float Sprite::Aspect() const { return source ? source->Aspect() : 1; }

}  // namespace engine
