// CivilTime: an instant broken into calendar date and wall-clock time, in UTC or in the device's
// local time zone, and back. The game's days (challenge tries, the daily seed) are calendar days.
#pragma once

#include <cstdint>

#include "engine/platform/clock.h"

namespace engine {

struct CivilTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int64_t nanosecond = 0;
  int utcOffsetSeconds = 0;  // local time minus UTC
  int weekday = 4;           // 0 Sunday .. 6 Saturday

  bool operator==(const CivilTime&) const = default;

  static CivilTime Utc(TimePoint t);
  // In the device's time zone (the TZ variable, else the system's setting).
  static CivilTime Local(TimePoint t);
  // The instant named by the fields and utcOffsetSeconds; weekday is ignored.
  TimePoint ToTimePoint() const;
};

}  // namespace engine
