/*
 * Keeps one rendered buffer for each entity id. Request starts a job unless the id is already
 * known, and CollectFinished moves finished waveforms from pending to the device, where BufferOf
 * finds them.
 */
#include "engine/audio/sound_bank.h"

#include "engine/audio/sound.h"

namespace engine {

void SoundBank::Request(const Sound& sound) {
  const EntityId id = sound.GetEntityId();
  if (buffers.contains(id) || pending.contains(id)) return;
  pending.emplace(id, synthesiser.Render(sound.GetScore()));
}

std::optional<AudioDevice::Buffer> SoundBank::BufferOf(const Sound& sound) const {
  const auto found = buffers.find(sound.GetEntityId());
  return found == buffers.end() ? std::nullopt : std::optional(found->second);
}

void SoundBank::CollectFinished() {
  for (auto job = pending.begin(); job != pending.end();) {
    if (job->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++job;
      continue;
    }
    // Stepping on before the extraction keeps the loop's iterator on a node still in the map.
    auto done = pending.extract(job++);
    buffers.emplace(done.key(), device.Upload(done.mapped().get()));
  }
}

void SoundBank::WaitForAll() {
  for (const auto& [id, result] : pending) result.wait();
  CollectFinished();
}

}  // namespace engine
