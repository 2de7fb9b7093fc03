/*
 * Gives a zone's fixed offset if it has one, else the device's at that moment, or zero when
 * `localtime_r` fails.
 */
#include "engine/core/time_zone.h"

#include <ctime>

namespace engine {

TimeSpan TimeZone::OffsetAt(DateTime utc) const {
  if (fixedOffset) return *fixedOffset;
  const std::time_t seconds = utc.UnixSeconds();
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return {};
  return TimeSpan(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

}  // namespace engine
