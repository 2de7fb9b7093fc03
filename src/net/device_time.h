#pragma once

#include "engine/core/wall_clock.h"

namespace net {

/// Unix time by the device's own clock, which no server has corrected.
inline std::int64_t DeviceMilliseconds() { return engine::WallClock::Get().UnixMilliseconds(); }

inline int DeviceSeconds() { return static_cast<int>(DeviceMilliseconds() / 1000); }

}  // namespace net
