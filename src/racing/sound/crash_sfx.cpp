/*
 * Answers a car's collision event with a randomly picked crash sound, for as long as the component
 * is enabled.
 */
#include "racing/sound/crash_sfx.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/content/schema.h"
#include "racing/collisions/collision_event_source.h"

namespace game {

void CrashSfx::Describe(Schema<CrashSfx>& schema) {
  schema.Required("sfx", &CrashSfx::sfx);
  schema.Required("crashSfx", &CrashSfx::crashSfx);
  schema.Required("collisions", &CrashSfx::collisions);
}

void CrashSfx::OnEnable() {
  ListenWhileEnabled(collisions->EventCollisionEnter, &CrashSfx::OnCrash);
}

void CrashSfx::OnCrash() {
  // A pick needs at least one sound to choose from, hence the empty test.
  if (!sfx->IsPlaying() && !crashSfx.empty()) sfx->PlayOneShot(Random::Shared().Pick(crashSfx));
}

}  // namespace game
