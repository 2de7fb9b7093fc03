/*
 * Plays waveforms through OpenAL, on the speakers or into memory. Open sets up a context, and the
 * constructor creates a fixed pool of sources, here called channels. Start takes a channel from
 * the free list and Adjust updates it while it plays. Release only silences it; Update stops it
 * some frames later and puts it back, so Update has to run for channels to be reused.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace engine {
namespace {

// The limit on sounds heard at once; channels that are fading out count towards it.
constexpr int kChannelCount = 64;
constexpr int kFadeFrames = 4;
constexpr float kLowestPitch = 0.01f;

/// OpenAL's space is right-handed.
Vec3 Mirrored(Vec3 vector) { return {vector.x, vector.y, -vector.z}; }

ALuint Name(AudioDevice::Channel channel) { return static_cast<ALuint>(channel); }

}  // namespace

struct AudioDevice::Connection {
  // A context must not be current when it is destroyed, and has to be gone before its device
  // closes. This also cleans up when Open fails halfway.
  ~Connection() {
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
  }

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
};

namespace {

std::unique_ptr<AudioDevice> Open(ALCdevice* device, std::vector<ALCint> attributes) {
  if (!device) return nullptr;
  // OpenAL reads pairs of key and value up to a zero, so these go after the caller's attributes.
  attributes.insert(attributes.end(),
                    {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
  auto connection = std::make_unique<AudioDevice::Connection>();
  connection->device = device;
  connection->context = alcCreateContext(device, attributes.data());
  if (!connection->context || !alcMakeContextCurrent(connection->context)) return nullptr;
  return std::make_unique<AudioDevice>(std::move(connection));
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
  return Open(alcOpenDevice(nullptr), {});
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
  // Stereo floats make each rendered frame exactly one Vec2, which Record relies on.
  return Open(alcLoopbackOpenDeviceSOFT(nullptr),
              {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
               ALC_FREQUENCY, kSampleRate});
}

AudioDevice::AudioDevice(std::unique_ptr<Connection> connection)
    : connection(std::move(connection)), channels(kChannelCount) {
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  alGenSources(kChannelCount, channels.data());
  for (const ALuint name : channels) freeChannels.push_back(Channel{name});
}

AudioDevice::~AudioDevice() {
  // Sources go first, since OpenAL refuses to delete a buffer that a source still uses. The
  // connection is a member, so it closes after this body has run.
  alDeleteSources(kChannelCount, channels.data());
  alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
}

AudioDevice::Buffer AudioDevice::Upload(const Waveform& waveform) {
  ALuint& name = buffers.emplace_back();
  alGenBuffers(1, &name);
  // OpenAL takes the size in bytes and copies the samples, so the waveform need not outlive the
  // call.
  alBufferData(
      name, waveform.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, waveform.samples.data(),
      static_cast<ALsizei>(waveform.samples.size() * sizeof(Waveform::Sample)), kSampleRate);
  return Buffer{name};
}

std::optional<AudioDevice::Channel> AudioDevice::Start(Buffer buffer, double fromSeconds,
                                                       const Settings& settings) {
  if (freeChannels.empty()) return std::nullopt;
  const Channel channel = freeChannels.back();
  freeChannels.pop_back();
  // OpenAL accepts a new buffer only on a source that is not playing, which holds because Update
  // stops a channel before freeing it.
  alSourcei(Name(channel), AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(Name(channel), AL_SEC_OFFSET, static_cast<float>(fromSeconds));
  // Set before playing, so that nothing is heard with the settings of the channel's previous
  // sound.
  Adjust(channel, settings);
  alSourcePlay(Name(channel));
  return channel;
}

void AudioDevice::Adjust(Channel channel, const Settings& settings) {
  const Vec3 position = Mirrored(settings.position.value_or(Vec3(0)));
  alSourcef(Name(channel), AL_GAIN, std::max(settings.gain, 0.0f));
  alSourcef(Name(channel), AL_PITCH, std::max(settings.pitch, kLowestPitch));
  alSourcei(Name(channel), AL_LOOPING, settings.loop);
  // Without a position the source sits at the origin relative to the listener, and so moves along
  // with it.
  alSourcei(Name(channel), AL_SOURCE_RELATIVE, !settings.position);
  alSource3f(Name(channel), AL_POSITION, position.x, position.y, position.z);
  // Under the inverse distance model, a near distance of 10 gives full gain up to 10, a half at 20
  // and a quarter at 40.
  alSourcef(Name(channel), AL_REFERENCE_DISTANCE, settings.nearDistance);
}

void AudioDevice::Release(Channel channel) {
  alSourcef(Name(channel), AL_GAIN, 0);
  fading.push_back({channel, kFadeFrames});
}

void AudioDevice::SetListener(Vec3 position, Quat rotation) {
  const Vec3 place = Mirrored(position);
  const Vec3 ahead = Mirrored(rotation * kForward);
  const Vec3 up = Mirrored(rotation * kUp);
  // OpenAL expects the forward vector followed by the up vector, mirrored just as positions are.
  const float orientation[] = {ahead.x, ahead.y, ahead.z, up.x, up.y, up.z};
  alListener3f(AL_POSITION, place.x, place.y, place.z);
  alListenerfv(AL_ORIENTATION, orientation);
}

void AudioDevice::SetPaused(bool paused) {
  if (paused) {
    alcDevicePauseSOFT(connection->device);
  } else {
    alcDeviceResumeSOFT(connection->device);
  }
}

void AudioDevice::Update() {
  for (Fading& entry : fading) {
    // A count of 4 reaches zero in the fourth Update after the release; until then no new sound
    // can take the channel.
    if (--entry.framesLeft > 0) continue;
    alSourceStop(Name(entry.channel));
    freeChannels.push_back(entry.channel);
  }
  std::erase_if(fading, [](const Fading& entry) { return entry.framesLeft == 0; });
}

std::vector<Vec2> AudioDevice::Record(double seconds) {
  std::vector<Vec2> frames(SecondsToFrames(seconds));
  alcRenderSamplesSOFT(connection->device, frames.data(), static_cast<ALCsizei>(frames.size()));
  return frames;
}

}  // namespace engine
