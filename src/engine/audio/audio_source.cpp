/*
 * Passes requests to play and stop on to Audio, which holds the actual playbacks. Audio reads the
 * fields here anew each frame, so changes are heard in sounds already playing. Play and
 * PlayOneShot do nothing while the component is disabled or its object inactive.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/sound.h"
#include "engine/content/schema.h"
#include "engine/core/log.h"

namespace engine {

void AudioSource::Describe(Schema<AudioSource>& schema) {
  schema.Field("clip", &AudioSource::clip);
  schema.Field("volume", &AudioSource::volume);
  schema.Field("pitch", &AudioSource::pitch);
  schema.Field("loop", &AudioSource::loop);
  schema.Field("playOnEnable", &AudioSource::playOnEnable);
  schema.Field("spatial", &AudioSource::spatial);
  schema.Field("nearDistance", &AudioSource::nearDistance);
  schema.Field("mixer", &AudioSource::mixer);
  schema.Field("group", &AudioSource::group);
  schema.Readout("playing", &AudioSource::IsPlaying);
  schema.Action("Play", &AudioSource::Play);
  schema.Action("Stop", &AudioSource::Stop);
  // Wrapped in a lambda so that content gives only the sound and the volume scale stays at its
  // default of 1.
  schema.ActionWith<Ref<Sound>>(
      "PlayOneShot", [](AudioSource& source, Ref<Sound> sound) { source.PlayOneShot(sound); });
}

void AudioSource::OnCreate() {
  if (!mixer) mixer = Audio::Get().DefaultMixer();
  if (group.empty()) group = Audio::Get().DefaultGroup();
  // Only logged, because the mixer's Gain answers 1 for an unknown group and the source still
  // plays.
  if (mixer && !mixer->HasGroup(group)) {
    log::EngineError("{}: {} has no group \"{}\"", DebugName(), mixer->DebugName(), group);
  }
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::Play() {
  // Replaces this source's running clip, if there is one, and leaves its one-shots alone.
  if (CanPlay()) Audio::Get().PlayClip(*this);
}

void AudioSource::PlayOneShot(Ref<Sound> sound, float volumeScale) {
  if (CanPlay()) Audio::Get().PlayOneShot(sound, volumeScale, this);
}

void AudioSource::Stop() { Audio::Get().StopAll(*this); }

bool AudioSource::IsPlaying() const { return Audio::Get().IsPlaying(*this); }

}  // namespace engine
