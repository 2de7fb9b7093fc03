/*
 * Plays the city and race playlists and numbered one-shot effects. Initialize applies the saved
 * switches, so the player controller must exist by then. The music switch sets the source's volume
 * while the fade-in moves the mixer's level, so neither disturbs the other.
 */
#include "services/audio/audio_controller.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/audio/synth/waveform.h"
#include "engine/content/schema.h"
#include "framework/player/player_controller.h"

namespace game {
namespace {

constexpr const char* kMusicVolume = "MusicVolume";
constexpr const char* kEffectsVolume = "SFXVolume";
constexpr float kFadeInSeconds = 3;

}  // namespace

void AudioController::Describe(Schema<AudioController>& schema) {
  schema.Required("musicSource", &AudioController::musicSource);
  schema.Required("sfxSource", &AudioController::sfxSource);
  schema.Field("tycoonMusic", &AudioController::tycoonMusic);
  schema.Field("raceMusic", &AudioController::raceMusic);
  schema.Field("sfx", &AudioController::sfx);
  schema.Action("PlaySFX", &AudioController::PlaySFX);
}

void AudioController::OnCreate() { BecomeInstance(*this, instance); }

void AudioController::Initialize() {
  SetMusic();
  SetSounds();
  initialized = true;
}

void AudioController::SetMusic() {
  musicOn = PlayerController::instance->GetSettingBool(SettingType::Music, true);
  musicSource->volume = musicOn ? 1 : 0;
}

void AudioController::SetSounds() {
  soundOn = PlayerController::instance->GetSettingBool(SettingType::Sound, true);
  sfxSource->volume = soundOn ? 1 : 0;
  // The mixer level is switched as well as the source, so other sounds routed through this
  // parameter follow the setting too.
  sfxSource->mixer->SetDecibels(kEffectsVolume, soundOn ? 0 : engine::kSilentDecibels);
}

// An index starting at -1 makes the first track 0; with three tracks, 2 wraps to 0. The empty
// check also prevents a remainder by zero.
void AudioController::PlayNext(const std::vector<Ref<Sound>>& playlist, int& lastIndex) {
  if (playlist.empty()) return;
  lastIndex = (lastIndex + 1) % static_cast<int>(playlist.size());
  PlayMusic(playlist[lastIndex]);
}

void AudioController::PlayMusic(Ref<Sound> track) {
  // A fade still running would move the same mixer level as the new one.
  fadeIn.Kill();
  musicSource->clip = track;
  musicSource->mixer->SetDecibels(kMusicVolume, engine::kSilentDecibels);
  fadeIn = musicSource->mixer->Fade(kMusicVolume, 0, kFadeInSeconds);
  musicSource->Play();
}

// A number beyond the authored list plays nothing.
void AudioController::PlaySFX(SFX sound) {
  const auto index = static_cast<size_t>(sound);
  if (index < sfx.size()) sfxSource->PlayOneShot(sfx[index]);
}

}  // namespace game
