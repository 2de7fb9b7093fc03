/*
 * Registers its object with Audio while enabled, so Update can place the listener.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio.h"

namespace engine {

void AudioListener::OnEnable() { Audio::Get().AddListener(Object()); }

void AudioListener::OnDisable() { Audio::Get().RemoveListener(Object()); }

}  // namespace engine
