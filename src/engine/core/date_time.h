#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/time_span.h"

namespace engine {

/// A date and time of day in ticks since the start of year 1, held within the years 1 to 9999.
/// It does not know whether it is local or UTC; `TimeZone` converts between the two.
class DateTime {
 public:
  /// The earliest date, 0001-01-01T00:00:00.
  constexpr DateTime() = default;
  constexpr explicit DateTime(std::int64_t ticks)
      : ticks(std::clamp<std::int64_t>(ticks, 0, kMaxTicks)) {}

  static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0,
                           int second = 0);
  static constexpr DateTime UnixEpoch() { return DateTime(719'162 * TimeSpan::kTicksPerDay); }
  static DateTime FromUnixSeconds(double seconds);

  /// Reads ISO 8601: "2020-12-18", optionally followed by "T" or a space and "06:30", seconds and
  /// a fraction. A text that ends in a zone ("Z", "+02:00") gives UTC.
  static std::optional<DateTime> Parse(std::string_view text);
  /// As "2020-12-18T06:30:00".
  std::string ToText() const;

  constexpr std::int64_t Ticks() const { return ticks; }
  /// Whole units since 1970, for a UTC time.
  std::int64_t UnixSeconds() const;
  std::int64_t UnixMilliseconds() const;

  int Year() const;
  int Month() const;
  int Day() const;
  /// 1 on the first of January.
  int DayOfYear() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  constexpr TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::kTicksPerDay); }
  /// The midnight that starts this day.
  constexpr DateTime Date() const { return *this - TimeOfDay(); }

  constexpr DateTime operator+(TimeSpan span) const { return DateTime(ticks + span.Ticks()); }
  constexpr DateTime operator-(TimeSpan span) const { return DateTime(ticks - span.Ticks()); }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  static constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

  std::int64_t ticks = 0;
};

}  // namespace engine
