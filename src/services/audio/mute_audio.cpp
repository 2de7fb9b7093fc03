/*
 * Connects the two online audio switches to the mixer, their labels and the saved profile. A
 * toggle flips the flag in OnlineChannel, then the matching Set method brings everything else into
 * line with it. OnStart runs the same Set methods without a toggle, so the labels are right from
 * the start.
 */
#include "services/audio/mute_audio.h"

#include "accounts/profile/player_profile.h"
#include "engine/audio/audio_mixer.h"
#include "engine/content/schema.h"
#include "engine/ui/graphics/text.h"
#include "services/audio/online_channel.h"

namespace game {

void MuteAudio::Describe(Schema<MuteAudio>& schema) {
  schema.Required("mixer", &MuteAudio::mixer);
  schema.Required("musicText", &MuteAudio::musicText);
  schema.Required("sfxText", &MuteAudio::sfxText);
  schema.Action("ToggleMusicMute", &MuteAudio::ToggleMusicMute);
  schema.Action("ToggleSfxMute", &MuteAudio::ToggleSfxMute);
}

void MuteAudio::OnStart() {
  SetMusicMute();
  SetSfxMute();
}

void MuteAudio::ToggleMusicMute() {
  OnlineChannel::Music().ToggleMute();
  SetMusicMute();
}

void MuteAudio::ToggleSfxMute() {
  OnlineChannel::Effects().ToggleMute();
  SetSfxMute();
}

// Changes no flag itself: it reads the current one, so it can be called again without harm to the
// setting.
void MuteAudio::SetMusicMute() {
  log::Info("Setting music muted.");
  OnlineChannel::Music().ApplyTo(*mixer);
  musicText->SetText(OnlineChannel::Music().IsMuted() ? "Music Off" : "Music On");
  PlayerProfile::Save();
}

void MuteAudio::SetSfxMute() {
  OnlineChannel::Effects().ApplyTo(*mixer);
  sfxText->SetText(OnlineChannel::Effects().IsMuted() ? "Sfx Off" : "Sfx On");
  PlayerProfile::Save();
}

}  // namespace game
