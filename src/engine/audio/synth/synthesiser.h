#pragma once

#include <condition_variable>
#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/synth/score.h"

namespace engine {

/// Renders scores on threads of its own, the shortest first. Destroying it drops unfinished work.
class Synthesiser {
 public:
  Synthesiser();

  std::future<Waveform> Render(Score score);

 private:
  using Job = std::packaged_task<Waveform(const std::stop_token&)>;

  void Work(const std::stop_token& stop, double longestSeconds);

  std::mutex mutex;
  std::condition_variable_any wake;
  std::multimap<double, Job> jobsBySeconds;
  std::vector<std::jthread> workers;
};

}  // namespace engine
