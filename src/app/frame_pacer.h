#pragma once

#include <chrono>

namespace app {

/// Holds a loop to 60 frames a second of real time.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and returns the seconds since the last one began.
  double WaitForNextFrame();

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point lastFrame = Clock::now();
};

}  // namespace app
