/*
 * Mutes and restores one mixer parameter per channel, following a flag in the local profile. The
 * two channels are shared, so the level remembered by the first ApplyTo serves later callers as
 * well.
 */
#include "services/audio/online_channel.h"

#include "accounts/profile/player_profile.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/synth/waveform.h"

namespace game {
namespace {

struct Channels {
  OnlineChannel music{"musicVolume", &PlayerProfile::musicMuted};
  OnlineChannel effects{"sfxVolume", &PlayerProfile::sfxMuted};
};

PerRun<Channels> channels;

}  // namespace

OnlineChannel& OnlineChannel::Music() { return channels->music; }
OnlineChannel& OnlineChannel::Effects() { return channels->effects; }

bool OnlineChannel::IsMuted() const { return PlayerProfile::local().*muted; }
void OnlineChannel::ToggleMute() const { PlayerProfile::local().*muted = !IsMuted(); }

void OnlineChannel::ApplyTo(AudioMixer& mixer) {
  // Kept from the first call only: reading again while muted would record silence as the level to
  // return to.
  if (!authoredDecibels) authoredDecibels = mixer.Decibels(parameter);
  mixer.SetDecibels(parameter, IsMuted() ? engine::kSilentDecibels : *authoredDecibels);
}

void OnlineChannel::Release(AudioMixer& mixer) const {
  // If ApplyTo has never run, there is no remembered level and the mixer is left as it is.
  if (authoredDecibels) mixer.SetDecibels(parameter, *authoredDecibels);
}

}  // namespace game
