// DateTime: a calendar instant as the save file stores it, 100 ns ticks since 1 January of year 1
// plus a kind (unspecified, UTC or local), with the calendar arithmetic the daily seed needs.
#pragma once

#include <cstdint>
#include <string>

namespace handhold {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  // Ticks of 31 December 9999 23:59:59.9999999, the last representable instant.
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

  DateTime() = default;
  DateTime(int64_t ticks, DateTimeKind kind) : ticks(ticks), kind(kind) {}

  // From a calendar date and time of day; the caller passes valid fields.
  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                            int second = 0, DateTimeKind kind = DateTimeKind::Unspecified);

  // The stored 8 bytes: ticks in the low 62 bits, kind in the top two. A kind of 3 (a local time
  // in the repeated hour of a clock change) reads as local.
  uint64_t ToBinaryRaw() const;
  static DateTime FromBinaryRaw(uint64_t raw);
  // False for tick counts past the last day of year 9999.
  bool IsValid() const { return ticks >= 0 && ticks <= kMaxTicks; }

  int Year() const;
  int Month() const;
  int Day() const;
  // 1 for 1 January, up to 366.
  int DayOfYear() const;
  // 0 for Sunday up to 6 for Saturday.
  int DayOfWeek() const;
  // Midnight at the start of this instant's day, same kind.
  DateTime Date() const;
  DateTime AddDays(int64_t days) const { return DateTime(ticks + days * kTicksPerDay, kind); }
  // Whole days since 1 January 1970 (negative before it): the number that names a server day.
  int64_t UnixDayNumber() const;
  // A UTC instant from milliseconds since 1 January 1970, as the backend sends its clock.
  static DateTime FromUnixMilliseconds(int64_t milliseconds);
  // "2024-03-15T08:30:00", for logs and summaries.
  std::string ToIsoString() const;

  friend bool operator==(const DateTime&, const DateTime&) = default;

  int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace handhold
