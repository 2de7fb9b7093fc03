#pragma once

#include <atomic>

#include "engine/core/date_time.h"
#include "engine/core/time_zone.h"

namespace engine {

/// The date and time. Safe to read from any thread.
class WallClock {
 public:
  explicit WallClock(TimeZone zone) : zone(zone) {}
  virtual ~WallClock() = default;

  virtual DateTime UtcNow() const = 0;
  /// Local time.
  DateTime Now() const { return zone.ToLocal(UtcNow()); }
  std::int64_t UnixSeconds() const { return UtcNow().UnixSeconds(); }
  std::int64_t UnixMilliseconds() const { return UtcNow().UnixMilliseconds(); }
  const TimeZone& Zone() const { return zone; }

 private:
  TimeZone zone;
};

/// The device's clock and time zone.
class SystemClock : public WallClock {
 public:
  SystemClock() : WallClock(TimeZone::System()) {}

  DateTime UtcNow() const override;
};

/// A clock that moves only when told to: by each frame of a test or playtest, or in a jump.
class VirtualClock : public WallClock {
 public:
  /// Noon UTC on Monday, 2 June 2025.
  static DateTime DefaultStart() { return DateTime::FromDate(2025, 6, 2, 12); }

  explicit VirtualClock(DateTime startUtc = DefaultStart(), TimeZone zone = TimeZone::Utc())
      : WallClock(zone), ticks(startUtc.Ticks()) {}

  DateTime UtcNow() const override { return DateTime(ticks); }
  /// A negative span turns the clock back.
  void Advance(TimeSpan span) { Set(UtcNow() + span); }
  void Set(DateTime utc) { ticks = utc.Ticks(); }

 private:
  std::atomic<std::int64_t> ticks;
};

}  // namespace engine
