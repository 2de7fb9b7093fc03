#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/scene/event.h"
#include "engine/scene/scene_object.h"

namespace engine {

class AudioMixer;
class AudioSource;
class Sound;
class SoundBank;

/// All that sounds in this run. Until it is given a device it is silent and synthesises nothing,
/// yet sounds start and end on the frames' clock as if they were heard.
class Audio {
 public:
  static Audio& Get();

  Audio();
  ~Audio();

  /// Null means silence.
  void UseDevice(std::unique_ptr<AudioDevice> newDevice);
  AudioDevice* Device() const { return device.get(); }
  /// Holds all sound while the application is in the background.
  void SetPaused(bool paused);

  /// Has a sound synthesised ahead of its first use.
  void Prepare(const Sound& sound);
  /// Blocks until every prepared sound is ready.
  void WaitForSounds();

  /// Without a source it goes through the project's mixer group, and outlasts every scene.
  void PlayOneShot(Ref<Sound> sound, float volume = 1, Ref<AudioSource> source = {});

  /// What "audio" in project.json names; null and empty when it names nothing.
  Ref<AudioMixer> DefaultMixer();
  const std::string& DefaultGroup();

 private:
  friend class AudioListener;
  friend class AudioSource;

  /// One sound being played.
  struct Playback {
    Ref<Sound> sound;
    Ref<AudioSource> source;
    float volume = 1;
    bool oneShot = false;
    double seconds = 0;
    std::optional<AudioDevice::Channel> channel;
    bool over = false;
  };

  void PlayClip(AudioSource& source);
  void StopAll(const AudioSource& source);
  bool IsPlaying(const AudioSource& source) const;
  void AddListener(SceneObject& object) { listeners.emplace_back(object); }
  void RemoveListener(SceneObject& object) { std::erase(listeners, &object); }

  void ReadProjectSettings();
  void Begin(const Playback& playback);
  void End(Playback& playback);
  void Update();
  void Advance(Playback& playback);
  AudioDevice::Settings SettingsOf(const Playback& playback);
  /// False while the sound is still being synthesised.
  bool SendToDevice(Playback& playback, const AudioDevice::Settings& settings);

  std::unique_ptr<AudioDevice> device;
  std::unique_ptr<SoundBank> bank;
  std::vector<Playback> playbacks;
  std::vector<Ref<SceneObject>> listeners;

  bool hasReadProject = false;
  Ref<AudioMixer> defaultMixer;
  std::string defaultGroup;
  Subscription everyFrame;
};

}  // namespace engine
