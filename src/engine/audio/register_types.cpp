/*
 * Adds the audio classes to the registry that the caller passes in, and keeps no state of its own
 * between calls.
 */
#include "engine/audio/register_types.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/content/type_registry.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& types) {
  types.Add<Sound>();
  types.Add<Instrument>();
  types.Add<AudioListener>();
  types.Add<AudioMixer>();
  types.Add<AudioSource>();
}

}  // namespace engine
