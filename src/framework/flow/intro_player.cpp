/*
 * Starts the soundtrack with the component; Mute only sets the volume to zero, so playback and
 * OnClipEnded go on unaffected.
 */
#include "framework/flow/intro_player.h"

#include "engine/audio/audio_source.h"
#include "engine/content/schema.h"

namespace game {

void IntroPlayer::Describe(Schema<IntroPlayer>& schema) {
  schema.Required("soundtrack", &IntroPlayer::soundtrack);
  schema.Action("Finish", &IntroPlayer::Finish);
}

void IntroPlayer::OnStart() { soundtrack->Play(); }

void IntroPlayer::Mute() { soundtrack->volume = 0; }

}  // namespace game
