#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {

class AudioMixer;
class Sound;

/// Plays a clip, and any number of one-shots over it, until it is disabled. Its fields may be set
/// or tweened at any time. The time scale does not affect it.
class AudioSource : public Component {
 public:
  static void Describe(Schema<AudioSource>& schema);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  /// Plays `clip` from its start.
  void Play();
  /// Nothing happens for a null sound.
  void PlayOneShot(Ref<Sound> sound, float volumeScale = 1);
  /// Stops the one-shots too.
  void Stop();
  /// True for one-shots too.
  bool IsPlaying() const;

  Ref<Sound> clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnEnable = false;
  /// Heard from its object's place: at full volume up to `nearDistance` from the listener, and half
  /// as loud at twice that.
  bool spatial = false;
  float nearDistance = 10;
  /// Each is the project's own unless it is set.
  Ref<AudioMixer> mixer;
  std::string group;

 private:
  bool CanPlay() const { return IsEnabled() && Object().IsActiveInHierarchy(); }
};

}  // namespace engine
