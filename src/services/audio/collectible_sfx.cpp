#include "services/audio/collectible_sfx.h"

#include "engine/audio/audio_source.h"
#include "engine/content/schema.h"

namespace game {

void CollectibleSfx::Describe(Schema<CollectibleSfx>& schema) {
  schema.Field("activeSfx", &CollectibleSfx::activeSfx);
  schema.Field("collectSfx", &CollectibleSfx::collectSfx);
  schema.Field("spawnSfx", &CollectibleSfx::spawnSfx);
}

}  // namespace game
