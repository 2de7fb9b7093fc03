#pragma once

#include <atomic>

#include "engine/core/date_time.h"
#include "engine/core/time_zone.h"

namespace engine {

/// The date and time. Safe to read from any thread.
class WallClock {
 public:
  /// This run's clock: a virtual one, unless another was chosen.
  static const WallClock& Get();
  /// Chooses this run's clock, which must outlive the world.
  static void Use(WallClock& clock);

  explicit WallClock(TimeZone zone) : zone(zone) {}
  virtual ~WallClock() = default;

  virtual DateTime UtcNow() const = 0;
  /// Local time.
  DateTime Now() const { return zone.ToLocal(UtcNow()); }
  std::int64_t UnixSeconds() const { return UtcNow().UnixSeconds(); }
  std::int64_t UnixMilliseconds() const { return UtcNow().UnixMilliseconds(); }
  const TimeZone& Zone() const { return zone; }

  /// Called at the start of each frame, with its length.
  virtual void FollowFrame(TimeSpan) {}

 private:
  TimeZone zone;
};

/// The device's clock and time zone.
class SystemClock : public WallClock {
 public:
  SystemClock() : WallClock(TimeZone::System()) {}

  DateTime UtcNow() const override;
};

/// The clock of tests and playtests: it moves with the world's frames, or in a jump.
class VirtualClock : public WallClock {
 public:
  /// Noon UTC on Monday, 2 June 2025.
  static DateTime DefaultStart() { return DateTime::FromDate(2025, 6, 2, 12); }

  explicit VirtualClock(DateTime startUtc = DefaultStart(), TimeZone zone = TimeZone::Utc())
      : WallClock(zone), ticks(startUtc.Ticks()) {}

  DateTime UtcNow() const override { return DateTime(ticks); }
  void FollowFrame(TimeSpan length) override { Advance(length); }
  /// A negative span turns the clock back.
  void Advance(TimeSpan span) { Set(UtcNow() + span); }
  void Set(DateTime utc) { ticks = utc.Ticks(); }

 private:
  std::atomic<std::int64_t> ticks;
};

}  // namespace engine
