/*
 * Keeps a duration as one signed 64-bit tick count, so sums and comparisons are exact integer
 * work. Fractional amounts enter through the `From` functions, which share `FromUnits`, and leave
 * through the `Total` functions, which share `InUnits`. The part getters cut the same count into
 * whole days, hours, minutes and seconds.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace engine {

/// A length of time, possibly negative, in ticks of 100 nanoseconds.
class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}

  /// Each rounds to the nearest tick, and holds absurd amounts to some 10,000 years either way.
  static TimeSpan FromMilliseconds(double count) { return FromUnits(count, kTicksPerMillisecond); }
  static TimeSpan FromSeconds(double count) { return FromUnits(count, kTicksPerSecond); }
  static TimeSpan FromMinutes(double count) { return FromUnits(count, kTicksPerMinute); }
  static TimeSpan FromHours(double count) { return FromUnits(count, kTicksPerHour); }
  static TimeSpan FromDays(double count) { return FromUnits(count, kTicksPerDay); }

  constexpr std::int64_t Ticks() const { return ticks; }

  /// The parts of "2d 03h 04m 05s". All are negative or zero for a negative span.
  constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  // Division and remainder both round towards zero, so the sign carries into every part: -90
  // minutes gives -1 hour and -30 minutes.
  constexpr int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

  // The whole span in one unit, with its fraction: 90 minutes is 1.5 in `TotalHours` but 1 in
  // `Hours`.
  constexpr double TotalMilliseconds() const { return InUnits(kTicksPerMillisecond); }
  constexpr double TotalSeconds() const { return InUnits(kTicksPerSecond); }
  constexpr double TotalMinutes() const { return InUnits(kTicksPerMinute); }
  constexpr double TotalHours() const { return InUnits(kTicksPerHour); }
  constexpr double TotalDays() const { return InUnits(kTicksPerDay); }

  // Sums are not clamped and must fit 64 bits. Two spans from the `From` functions do, as each
  // stays within 4e18.
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  // Not a number gives a zero span.
  static TimeSpan FromUnits(double count, std::int64_t ticksPerUnit);

  // Beyond 2^53 ticks, some 28 years, a double can no longer hold every single tick.
  constexpr double InUnits(std::int64_t ticksPerUnit) const {
    return static_cast<double>(ticks) / static_cast<double>(ticksPerUnit);
  }

  std::int64_t ticks = 0;
};

}  // namespace engine
