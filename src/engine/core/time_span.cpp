#include "engine/core/time_span.h"

#include <algorithm>
#include <cmath>

namespace engine {

TimeSpan TimeSpan::FromUnits(double count, std::int64_t ticksPerUnit) {
  // Beyond any two dates' distance, yet small enough that adding it to a date cannot overflow.
  constexpr double kMaxTicks = 4e18;
  if (std::isnan(count)) return {};
  const double ticks = count * static_cast<double>(ticksPerUnit);
  return TimeSpan(std::llrint(std::clamp(ticks, -kMaxTicks, kMaxTicks)));
}

}  // namespace engine
