/*
 * Converts between tick counts and calendar fields by way of std::chrono, shifting day numbers
 * between year 1 and 1970. The kind is carried along and never shifts the time.
 */
#include "core/date_time.h"

#include <chrono>

#include <fmt/format.h>

namespace handhold {

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

// Days from 1 January of year 1 to the Unix epoch.
constexpr int64_t kEpochDays = 719'162;

// The division drops the time of day. It rounds towards zero, so ticks must not be negative or the
// day comes out one late.
year_month_day CivilDate(int64_t ticks) {
  return year_month_day{sys_days{days{ticks / DateTime::kTicksPerDay - kEpochDays}}};
}

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             DateTimeKind kind) {
  auto date = std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
              std::chrono::day{static_cast<unsigned>(day)};
  int64_t dayNumber = sys_days{date}.time_since_epoch().count() + kEpochDays;
  int64_t seconds = dayNumber * 86'400 + hour * 3'600 + minute * 60 + second;
  return DateTime(seconds * kTicksPerSecond, kind);
}

// The mask keeps ticks out of the kind's bits; kMaxTicks is below 2^62, so valid instants lose
// nothing.
uint64_t DateTime::ToBinaryRaw() const {
  return (static_cast<uint64_t>(ticks) & 0x3FFF'FFFF'FFFF'FFFFull) |
         (static_cast<uint64_t>(kind) << 62);
}

// Kind 3 becomes Local and is written back as 2. The 62 bits can exceed kMaxTicks, so callers
// check IsValid.
DateTime DateTime::FromBinaryRaw(uint64_t raw) {
  auto bits = static_cast<uint8_t>(raw >> 62);
  DateTimeKind kind = bits == 0   ? DateTimeKind::Unspecified
                      : bits == 1 ? DateTimeKind::Utc
                                  : DateTimeKind::Local;
  return DateTime(static_cast<int64_t>(raw & 0x3FFF'FFFF'FFFF'FFFFull), kind);
}

int DateTime::Year() const {
  return static_cast<int>(CivilDate(ticks).year());
}

int DateTime::Month() const {
  return static_cast<int>(unsigned(CivilDate(ticks).month()));
}

int DateTime::Day() const {
  return static_cast<int>(unsigned(CivilDate(ticks).day()));
}

// For 1 March 2024 the difference is 31 + 29 = 60 days, giving 61.
int DateTime::DayOfYear() const {
  year_month_day date = CivilDate(ticks);
  sys_days firstOfYear{date.year() / std::chrono::January / 1};
  return static_cast<int>((sys_days{date} - firstOfYear).count()) + 1;
}

// Day 0 gives 1, Monday; 1 January 1970 is day 719162, and 719163 % 7 = 4, Thursday.
int DateTime::DayOfWeek() const {
  // 1 January of year 1 was a Monday.
  return static_cast<int>((ticks / kTicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
  return DateTime(ticks - ticks % kTicksPerDay, kind);
}

int64_t DateTime::UnixDayNumber() const {
  return ticks / kTicksPerDay - kEpochDays;
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  // One millisecond is 10,000 ticks.
  return DateTime(kEpochDays * kTicksPerDay + milliseconds * 10'000, DateTimeKind::Utc);
}

std::string DateTime::ToIsoString() const {
  // Fractions of a second are dropped; 30600 gives 08:30:00.
  int64_t secondOfDay = (ticks % kTicksPerDay) / kTicksPerSecond;
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(),
                     secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60);
}

}  // namespace handhold
