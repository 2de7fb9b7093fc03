/*
 * Keeps a list of playbacks and moves them along at the end of each frame, with or without a
 * device. Begin only adds an entry; the next Update computes its settings and sends it to a
 * channel once its buffer is ready. Ending marks an entry as over and releases its channel, and
 * Update erases it afterwards. The bank works on the current device and is replaced together with
 * it.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/audio/sound_bank.h"
#include "engine/content/load.h"
#include "engine/scene/phase.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

float FiniteOr(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

}  // namespace

Audio& Audio::Get() { return Service<Audio>(); }

Audio::Audio() : everyFrame(OnPhase(Phase::EndOfFrame).Subscribe([this] { Update(); })) {}

// Defined here because the header only forward-declares SoundBank, which its unique_ptr must see
// complete to delete.
Audio::~Audio() = default;

void Audio::UseDevice(std::unique_ptr<AudioDevice> newDevice) {
  // The bank was built on the old device, so it goes first.
  bank.reset();
  device = std::move(newDevice);
  if (device) bank = std::make_unique<SoundBank>(*device);
  for (Playback& playback : playbacks) {
    // Channels belong to the old device and mean nothing to the new one. The playback keeps its
    // seconds and resumes from there when the new bank has its buffer.
    playback.channel.reset();
    Prepare(*playback.sound);
  }
}

void Audio::SetPaused(bool paused) {
  if (device) device->SetPaused(paused);
}

void Audio::Prepare(const Sound& sound) {
  if (bank) bank->Request(sound);
}

void Audio::WaitForSounds() {
  if (bank) bank->WaitForAll();
}

void Audio::ReadProjectSettings() {
  // The flag is set before reading, so the project is consulted once, even if loading the mixer
  // throws.
  if (std::exchange(hasReadProject, true)) return;
  const Json& settings = Service<Content>().Project()["audio"];
  if (settings.IsNull()) return;
  defaultMixer = LoadAsset<AudioMixer>(settings["mixer"].AsString());
  defaultGroup = settings["group"].AsString();
}

Ref<AudioMixer> Audio::DefaultMixer() {
  ReadProjectSettings();
  return defaultMixer;
}

const std::string& Audio::DefaultGroup() {
  ReadProjectSettings();
  return defaultGroup;
}

void Audio::PlayOneShot(Ref<Sound> sound, float volume, Ref<AudioSource> source) {
  Begin({.sound = sound, .source = source, .volume = volume, .oneShot = true});
}

void Audio::PlayClip(AudioSource& source) {
  for (Playback& playback : playbacks) {
    // One-shots of the same source play on; only its previous clip is replaced.
    if (playback.source == &source && !playback.oneShot) End(playback);
  }
  Begin({.sound = source.clip, .source = source});
}

void Audio::StopAll(const AudioSource& source) {
  for (Playback& playback : playbacks) {
    if (playback.source == &source) End(playback);
  }
}

bool Audio::IsPlaying(const AudioSource& source) const {
  return std::ranges::any_of(playbacks, [&](const Playback& playback) {
    return playback.source == &source && !playback.over;
  });
}

void Audio::Begin(const Playback& playback) {
  if (!playback.sound) return;
  Prepare(*playback.sound);
  playbacks.push_back(playback);
}

void Audio::End(Playback& playback) {
  playback.over = true;
  // The exchange empties the channel, so ending a playback twice releases it once. A channel is
  // held only while there is a device, hence no null check.
  if (const auto channel = std::exchange(playback.channel, {})) device->Release(*channel);
}

void Audio::Update() {
  if (device) {
    device->Update();
    bank->CollectFinished();
    // Without a listener the device keeps the last place it was given.
    if (!listeners.empty()) {
      device->SetListener(listeners.back()->Position(), listeners.back()->Rotation());
    }
  }
  for (Playback& playback : playbacks) {
    if (!playback.over) Advance(playback);
  }
  std::erase_if(playbacks, [](const Playback& playback) { return playback.over; });
}

void Audio::Advance(Playback& playback) {
  if (playback.source.IsStale()) return End(playback);
  const AudioDevice::Settings settings = SettingsOf(playback);
  const double length = playback.sound->Length();
  // A loop of 2 seconds that has reached 2.1 goes on at 0.1, so it never meets the end test below.
  if (settings.loop) playback.seconds = std::fmod(playback.seconds, length);
  if (playback.seconds >= length) return End(playback);
  // While the buffer is missing the clock stands still, so a late sound is heard from its
  // beginning. When only a channel is missing the clock runs on, and the next frame tries again
  // from the later position.
  if (device && !SendToDevice(playback, settings)) return;
  playback.seconds += Time::UnscaledDelta() * settings.pitch;
}

AudioDevice::Settings Audio::SettingsOf(const Playback& playback) {
  const AudioSource* source = playback.source.Get();
  const Ref<AudioMixer> mixer = source ? source->mixer : DefaultMixer();
  AudioDevice::Settings settings{.gain = playback.volume};
  // The factors multiply: a one-shot at 0.5, through a mixer gain of 0.5, on a source at volume
  // 0.8, ends up at 0.2.
  if (mixer) settings.gain *= mixer->Gain(source ? source->group : DefaultGroup());
  if (!source) return settings;

  // A volume that is not finite becomes silence, and such a pitch becomes normal speed, so neither
  // reaches the clock or the device.
  settings.gain *= Clamp01(FiniteOr(source->volume, 0));
  settings.pitch = std::max(FiniteOr(source->pitch, 1), 0.0f);
  settings.loop = source->loop && !playback.oneShot;
  settings.nearDistance = source->nearDistance;
  if (source->spatial) settings.position = source->Object().Position();
  return settings;
}

bool Audio::SendToDevice(Playback& playback, const AudioDevice::Settings& settings) {
  if (playback.channel) {
    device->Adjust(*playback.channel, settings);
    return true;
  }
  const std::optional<AudioDevice::Buffer> buffer = bank->BufferOf(*playback.sound);
  if (buffer) playback.channel = device->Start(*buffer, playback.seconds, settings);
  return buffer.has_value();
}

}  // namespace engine
