#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/synth/waveform.h"
#include "engine/core/math.h"

namespace engine {

/// Where sound goes: the speakers, or memory. It mixes through a limiter, so no sum of sounds
/// clips. One device can be open at a time.
class AudioDevice {
 public:
  struct Connection;
  enum class Buffer : unsigned {};
  enum class Channel : unsigned {};

  /// How a channel sounds right now.
  struct Settings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    /// Without one, the sound is heard the same from everywhere.
    std::optional<Vec3> position;
    /// At full volume within this distance of the listener, and half as loud at twice the distance.
    float nearDistance = 1;
  };

  /// Null when the machine has no sound output.
  static std::unique_ptr<AudioDevice> OpenSpeakers();
  /// A device that plays only when `Record` asks it to.
  static std::unique_ptr<AudioDevice> OpenLoopback();

  explicit AudioDevice(std::unique_ptr<Connection> connection);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  /// The buffer lasts as long as the device.
  Buffer Upload(const Waveform& waveform);

  /// None when every channel is taken.
  std::optional<Channel> Start(Buffer buffer, double fromSeconds, const Settings& settings);
  void Adjust(Channel channel, const Settings& settings);
  /// Gives the channel back. What it still plays is faded out, since cutting it off would click.
  void Release(Channel channel);

  void SetListener(Vec3 position, Quat rotation);
  void SetPaused(bool paused);
  /// Call once a frame.
  void Update();

  /// Plays a loopback device for that long and returns the left and right samples.
  std::vector<Vec2> Record(double seconds);

 private:
  struct Fading {
    Channel channel;
    int framesLeft;
  };

  std::unique_ptr<Connection> connection;
  std::vector<unsigned> buffers;
  std::vector<unsigned> channels;
  std::vector<Channel> freeChannels;
  std::vector<Fading> fading;
};

}  // namespace engine
