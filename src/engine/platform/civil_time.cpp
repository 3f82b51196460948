/*
 * Converts between instants and calendar fields by shifting with the UTC offset and doing the
 * calendar arithmetic as if in UTC. Utc and Local differ only in the offset they pass to Split,
 * and ToTimePoint takes it off again.
 */
#include "engine/platform/civil_time.h"

#include <ctime>

namespace engine {

namespace {

using namespace std::chrono;

CivilTime Split(TimePoint t, int offsetSeconds) {
  auto shifted = t + seconds(offsetSeconds);
  // Rounding down matters before 1970: one second before the epoch becomes 23:59:59 on 31 December
  // 1969, not a negative time of day.
  auto day = floor<days>(shifted);
  year_month_day ymd{day};
  hh_mm_ss<TimePoint::duration> clock{shifted - day};
  CivilTime c;
  c.year = static_cast<int>(ymd.year());
  c.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  c.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  c.hour = static_cast<int>(clock.hours().count());
  c.minute = static_cast<int>(clock.minutes().count());
  c.second = static_cast<int>(clock.seconds().count());
  c.nanosecond = duration_cast<nanoseconds>(clock.subseconds()).count();
  c.utcOffsetSeconds = offsetSeconds;
  c.weekday = static_cast<int>(weekday{day}.c_encoding());
  return c;
}

}  // namespace

CivilTime CivilTime::Utc(TimePoint t) {
  return Split(t, 0);
}

CivilTime CivilTime::Local(TimePoint t) {
  std::time_t seconds = system_clock::to_time_t(floor<std::chrono::seconds>(t));
  std::tm local{};
  // Only the offset in force at that instant, daylight saving included, is taken from here; Split
  // works from t and so keeps the fraction of a second.
  localtime_r(&seconds, &local);
  return Split(t, static_cast<int>(local.tm_gmtoff));
}

TimePoint CivilTime::ToTimePoint() const {
  year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                     std::chrono::day{static_cast<unsigned>(day)}};
  auto wall = sys_days{ymd} + hours{hour} + minutes{minute} + seconds{second} +
              duration_cast<TimePoint::duration>(nanoseconds{nanosecond});
  // 01:00 with an offset of 3600 becomes 00:00 UTC.
  return wall - seconds{utcOffsetSeconds};
}

}  // namespace engine
