/*
 * Turns names and content into sprites. Names are looked up in the run's `SpriteLibrary`, which
 * shares what it has built, while a definition in place is built directly.
 */
#include "engine/ui/sprite/sprite.h"

#include "engine/core/log.h"
#include "engine/scene/per_run.h"
#include "engine/ui/sprite/sprite_library.h"
#include "engine/ui/sprite/sprite_reader.h"

namespace engine {

Sprite Sprite::Named(std::string_view name) {
  try {
    return ContentValue{Json(name), "A sprite named in code"}.As<Sprite>();
  } catch (const ContentError& error) {
    log::EngineError("{}", error.what());
    return {};
  }
}

Sprite Sprite::Find(std::string_view name) { return Service<SpriteLibrary>().Find(name); }

float Sprite::Aspect() const { return source ? source->Aspect() : 1; }

void Codec<Sprite>::Read(Sprite& sprite, const ContentValue& content) {
  if (content.json.IsObject()) {
    // The place in the content serves as the name, and each read builds a new source.
    sprite = {content.where, ReadSpriteDefinition(content)};
  } else {
    sprite = content.json.AsString().empty() ? Sprite() : Service<SpriteLibrary>().Require(content);
  }
}

}  // namespace engine
