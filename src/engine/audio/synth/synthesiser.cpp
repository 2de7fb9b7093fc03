/*
 * Queues scores by length and renders them on two threads, one of which takes only short ones.
 * Render returns a future at once, and Work runs the shortest job within its limit, holding the
 * mutex for the queue but not while rendering.
 */
#include "engine/audio/synth/synthesiser.h"

namespace engine {
namespace {

/// One worker takes nothing longer than this, so that an effect never waits for a song.
constexpr double kLongestEffectSeconds = 10;

}  // namespace

Synthesiser::Synthesiser() {
  for (const double longestSeconds : {kLongestEffectSeconds, double{kInfinity}}) {
    workers.emplace_back(
        [this, longestSeconds](const std::stop_token& stop) { Work(stop, longestSeconds); });
  }
}

std::future<Waveform> Synthesiser::Render(Score score) {
  // Must be read before the score is moved into the job.
  const double seconds = score.Seconds();
  Job job([score = std::move(score)](const std::stop_token& stop) { return score.Render(stop); });
  std::future<Waveform> result = job.get_future();
  const std::scoped_lock lock(mutex);
  jobsBySeconds.emplace(seconds, std::move(job));
  // Waking just one worker could pick the one whose limit rules this job out.
  wake.notify_all();
  return result;
}

void Synthesiser::Work(const std::stop_token& stop, double longestSeconds) {
  const auto hasJob = [&] {
    return !jobsBySeconds.empty() && jobsBySeconds.begin()->first <= longestSeconds;
  };
  std::unique_lock lock(mutex);
  while (wake.wait(lock, stop, hasJob) && !stop.stop_requested()) {
    Job job = std::move(jobsBySeconds.extract(jobsBySeconds.begin()).mapped());
    lock.unlock();
    job(stop);
    lock.lock();
  }
}

}  // namespace engine
