/*
 * Exposes three sound references to content and polls them once a second, destroying their object
 * when none is playing.
 */
#include "services/audio/powerup_sfx.h"

#include "engine/audio/audio_source.h"
#include "engine/content/schema.h"

namespace game {
namespace {

// An unset source counts as silent, so it never delays the end.
bool IsPlaying(Ref<AudioSource> source) { return source && source->IsPlaying(); }

}  // namespace

void PowerupSfx::Describe(Schema<PowerupSfx>& schema) {
  schema.Field("buildSfx", &PowerupSfx::buildSfx);
  schema.Field("startSfx", &PowerupSfx::startSfx);
  schema.Field("endSfx", &PowerupSfx::endSfx);
}

Routine PowerupSfx::DestroyWhenDone() {
  while (IsPlaying(buildSfx) || IsPlaying(startSfx) || IsPlaying(endSfx)) co_await Seconds(1);
  Object().Destroy();
}

}  // namespace game
