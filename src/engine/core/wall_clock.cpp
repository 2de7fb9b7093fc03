/*
 * Reads the device's clock as time since the Unix epoch, cut to whole ticks and added to that
 * date.
 */
#include "engine/core/wall_clock.h"

#include <chrono>

namespace engine {

DateTime SystemClock::UtcNow() const {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::UnixEpoch() + TimeSpan(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

}  // namespace engine
