#include "app/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace app {
namespace {

constexpr std::chrono::nanoseconds kFrame(1'000'000'000 / 60);

}  // namespace

// Frames are due on a fixed beat, so oversleeping does not add up. A late frame moves the beat
// instead of causing a burst, and a punctual one counts as exactly one beat, which keeps motion
// even.
double FramePacer::WaitForNextFrame() {
  const Clock::time_point due = std::max(lastFrame + kFrame, Clock::now());
  std::this_thread::sleep_until(due);
  return std::chrono::duration<double>(due - std::exchange(lastFrame, due)).count();
}

}  // namespace app
