/*
 * Pins down the calendar arithmetic, the reading of ISO texts and the clock that applies a time
 * zone. Times are compared as text or as whole values, so a slip of one second or one day shows.
 */
#include "engine/core/date_time.h"

#include <gmock/gmock.h>

#include "engine/core/wall_clock.h"

namespace engine {
namespace {

TEST(DateTimeTest, TicksCountFromYearOne) {
  EXPECT_EQ(DateTime().ToText(), "0001-01-01T00:00:00");
  // 719,162 days lie between year 1 and 1970; times 86,400 seconds and 10,000,000 ticks a second
  // this is the number.
  EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);

  // One second before 2021. As 2020 is a leap year, its last day is number 366.
  const DateTime time = DateTime::FromUnixSeconds(1'609'459'199);
  EXPECT_EQ(time.ToText(), "2020-12-31T23:59:59");
  EXPECT_EQ(time.UnixSeconds(), 1'609'459'199);
  EXPECT_EQ(time.DayOfYear(), 366);
  EXPECT_EQ(time.Date(), DateTime::FromDate(2020, 12, 31));
}

TEST(DateTimeTest, AbsurdValuesStayWithinTheCalendar) {
  EXPECT_EQ(DateTime(INT64_MAX).ToText(), "9999-12-31T23:59:59");
  // Must be limited before it turns into an integer, since 1e300 fits none.
  EXPECT_EQ(DateTime::FromUnixSeconds(1e300).Year(), 9999);
  EXPECT_EQ(DateTime() - TimeSpan::FromDays(1), DateTime());
}

TEST(DateTimeTest, ParsesIsoTexts) {
  // A fraction is cut off and not rounded up, and an offset is taken away to reach UTC: 01:00 at
  // +02:00 is 23:00 the day before.
  const std::pair<const char*, const char*> cases[] = {
      {"2020-12-18", "2020-12-18T00:00:00"},
      {" 2020-02-29 06:30 ", "2020-02-29T06:30:00"},
      {"2020-12-18T06:30:15.999999999Z", "2020-12-18T06:30:15"},
      {"2020-12-18T01:00:00+02:00", "2020-12-17T23:00:00"},
      {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(DateTime::Parse(text).value().ToText(), expected);
  }
  // Among them a 29th of February in a common year, hour 24, a one-digit hour, year 0 and a
  // trailing letter.
  for (const char* text : {"", "soon", "2021-02-29", "2020-12-18T24:00", "2020-12-18T1",
                           "0000-01-01", "2020-12-18x"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(DateTimeTest, ASpanSplitsIntoItsParts) {
  const TimeSpan span = TimeSpan::FromSeconds(2 * 86400 + 3 * 3600 + 4 * 60 + 5.5);
  EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes(), span.Seconds()),
            std::tuple(2, 3, 4, 5));
}

TEST(WallClockTest, LocalTimeFollowsTheZone) {
  // The start is given in UTC: 03:00 less five hours is 22:00 on the last day of the previous
  // year.
  VirtualClock clock(DateTime::FromDate(2025, 1, 1, 3), TimeZone::Fixed(TimeSpan::FromHours(-5)));
  clock.Advance(TimeSpan::FromMinutes(30));
  EXPECT_EQ(clock.Now().ToText(), "2024-12-31T22:30:00");
  EXPECT_EQ(clock.Zone().ToUtc(clock.Now()), clock.UtcNow());
}

}  // namespace
}  // namespace engine
