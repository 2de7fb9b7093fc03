#pragma once

#include <future>
#include <map>
#include <optional>

#include "engine/audio/audio_device.h"
#include "engine/audio/synth/synthesiser.h"
#include "engine/scene/entity.h"

namespace engine {

class Sound;

/// Has sounds synthesised, and keeps the results on a device.
class SoundBank {
 public:
  explicit SoundBank(AudioDevice& device) : device(device) {}

  void Request(const Sound& sound);
  /// None until it is ready.
  std::optional<AudioDevice::Buffer> BufferOf(const Sound& sound) const;

  void CollectFinished();
  void WaitForAll();

 private:
  AudioDevice& device;
  Synthesiser synthesiser;
  std::map<EntityId, std::future<Waveform>> pending;
  std::map<EntityId, AudioDevice::Buffer> buffers;
};

}  // namespace engine
