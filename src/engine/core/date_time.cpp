/*
 * Converts between tick counts, calendar dates, Unix times and ISO 8601 text. Calendar work goes
 * through std::chrono as a count of days from 1970, and the time of day is added or split off as a
 * TimeSpan. Parsing runs through a reader that consumes the text piece by piece and decides only
 * at the end whether it was valid.
 */
#include "engine/core/date_time.h"

#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/strings.h"

namespace engine {
namespace {

using CalendarDate = std::chrono::year_month_day;

CalendarDate MakeCalendarDate(int year, int month, int day) {
  return std::chrono::year(year) / month / day;
}

// Drops the time of day first, so the difference is a whole number of days, also for dates before
// 1970, where it is negative.
CalendarDate ToCalendarDate(DateTime time) {
  const std::chrono::days sinceEpoch((time.Date() - DateTime::UnixEpoch()).Days());
  return std::chrono::sys_days(sinceEpoch);
}

/// Reads the pieces of an ISO 8601 text from left to right and remembers any mismatch.
class IsoReader {
 public:
  explicit IsoReader(std::string_view text) : rest(text) {}

  std::optional<DateTime> Read() {
    DateTime time = ReadDate();
    if (Skip('T') || Skip(' ')) {
      time = time + ReadTimeOfDay();
      // A zone's offset is ahead of UTC, so it is subtracted: 06:30+02:00 becomes 04:30. A date
      // without a time cannot have a zone.
      time = time - ReadZoneOffset();
    }
    // Leftover text is an error too, so "2020-12-18x" gives nothing.
    return isValid && rest.empty() ? std::optional(time) : std::nullopt;
  }

 private:
  DateTime ReadDate() {
    const int year = ReadNumber(4, 9999);
    Require(Skip('-'));
    const int month = ReadNumber(2, 12);
    Require(Skip('-'));
    const int day = ReadNumber(2, 31);
    // The range checks above let 30 February through; ok() rejects it by the real length of the
    // month.
    Require(year > 0 && MakeCalendarDate(year, month, day).ok());
    // An invalid date must not reach FromDate, whose conversion to days needs a real month.
    return isValid ? DateTime::FromDate(year, month, day) : DateTime();
  }

  TimeSpan ReadTimeOfDay() {
    TimeSpan time = ReadHoursAndMinutes();
    if (!Skip(':')) return time;
    time = time + TimeSpan::FromSeconds(ReadNumber(2, 59));
    return Skip('.') ? time + ReadFraction() : time;
  }

  TimeSpan ReadHoursAndMinutes() {
    const int hours = ReadNumber(2, 23);
    Require(Skip(':'));
    return TimeSpan::FromMinutes(hours * 60 + ReadNumber(2, 59));
  }

  TimeSpan ReadFraction() {
    // A point must be followed by at least one digit.
    Require(IsAtDigit());
    std::int64_t ticks = 0;
    // Each digit is worth a tenth of the one before: ".25" adds two tenths and five hundredths of
    // a second. Once unit reaches 0, further digits are read but add nothing.
    for (std::int64_t unit = TimeSpan::kTicksPerSecond / 10; IsAtDigit(); unit /= 10) {
      ticks += unit * ReadNumber(1, 9);
    }
    return TimeSpan(ticks);
  }

  TimeSpan ReadZoneOffset() {
    if (Skip('+')) return ReadHoursAndMinutes();
    if (Skip('-')) return -ReadHoursAndMinutes();
    // The Z may be missing; the time is then returned as written.
    Skip('Z');
    return {};
  }

  // Needs exactly the given number of digits: "7" fails as a two-digit month, and of "123" only
  // "12" is taken. After a mismatch the number is meaningless, but isValid is already false.
  int ReadNumber(int digits, int max) {
    int number = 0;
    for (; digits > 0 && IsAtDigit(); --digits) {
      number = number * 10 + (rest.front() - '0');
      rest.remove_prefix(1);
    }
    Require(digits == 0 && number <= max);
    return number;
  }

  bool Skip(char wanted) {
    if (!rest.starts_with(wanted)) return false;
    rest.remove_prefix(1);
    return true;
  }

  bool IsAtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }
  // Once false, isValid stays false, so the readers can carry on without checking after each step.
  void Require(bool condition) { isValid = isValid && condition; }

  std::string_view rest;
  bool isValid = true;
};

}  // namespace

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second) {
  const auto days = std::chrono::sys_days(MakeCalendarDate(year, month, day)).time_since_epoch();
  return UnixEpoch() + TimeSpan(days.count() * TimeSpan::kTicksPerDay) +
         TimeSpan::FromSeconds((hour * 60 + minute) * 60 + second);
}

DateTime DateTime::FromUnixSeconds(double seconds) {
  // Whole seconds go apart from the fraction: a double cannot hold today's date to the tick.
  constexpr double kBeyondAnyDate = 3e11;
  // Written as a negated comparison so that NaN lands here as well; casting NaN or a huge number
  // to an integer below would be undefined.
  if (!(std::abs(seconds) < kBeyondAnyDate)) return UnixEpoch() + TimeSpan::FromSeconds(seconds);
  // The cast cuts toward zero, so -1.5 splits into -1 and -0.5, and both parts keep the same sign.
  const auto whole = static_cast<std::int64_t>(seconds);
  return UnixEpoch() + (TimeSpan(whole * TimeSpan::kTicksPerSecond) +
                        TimeSpan::FromSeconds(seconds - static_cast<double>(whole)));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  return IsoReader(Trim(text)).Read();
}

std::string DateTime::ToText() const {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(),
                     Minute(), Second());
}

std::int64_t DateTime::UnixSeconds() const {
  // Integer division cuts toward zero, so half a second before 1970 gives 0, not -1.
  return (*this - UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
}

std::int64_t DateTime::UnixMilliseconds() const {
  return (*this - UnixEpoch()).Ticks() / TimeSpan::kTicksPerMillisecond;
}

int DateTime::Year() const { return static_cast<int>(ToCalendarDate(*this).year()); }

int DateTime::Month() const { return static_cast<int>(unsigned{ToCalendarDate(*this).month()}); }

int DateTime::Day() const { return static_cast<int>(unsigned{ToCalendarDate(*this).day()}); }

// Any time on 1 January is less than one whole day after its midnight, hence the 1 added.
int DateTime::DayOfYear() const { return (*this - FromDate(Year(), 1, 1)).Days() + 1; }

}  // namespace engine
