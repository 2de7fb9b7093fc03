#pragma once

#include <optional>

#include "engine/core/date_time.h"

namespace engine {

/// Converts between UTC and local time.
class TimeZone {
 public:
  /// The device's zone, with its daylight saving.
  static TimeZone System() { return TimeZone(std::nullopt); }
  /// Local time is always `offset` ahead of UTC.
  static TimeZone Fixed(TimeSpan offset) { return TimeZone(offset); }
  static TimeZone Utc() { return Fixed({}); }

  DateTime ToLocal(DateTime utc) const { return utc + OffsetAt(utc); }
  DateTime ToUtc(DateTime local) const { return local - OffsetAt(local - OffsetAt(local)); }

 private:
  explicit TimeZone(std::optional<TimeSpan> fixedOffset) : fixedOffset(fixedOffset) {}

  TimeSpan OffsetAt(DateTime utc) const;

  std::optional<TimeSpan> fixedOffset;
};

}  // namespace engine
