/*
 * Checks the parsing and printing of times, their split into calendar fields, and the two clocks,
 * against instants built in UTC by one helper. Parsing has three outcomes here, a value, Malformed
 * or OutOfRange, and printed times are read back to close the loop. Tests that depend on local
 * time hold a ScopedTimeZone for their whole body, because TZ is shared by the process. The clock
 * tests cover a start instant, no start instant, and a manual clock read through a function.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <thread>

#include "engine/platform/civil_time.h"
#include "engine/platform/device_clock.h"
#include "engine/platform/iso8601.h"
#include "engine/platform/manual_clock.h"

namespace engine {
namespace {

using namespace std::chrono;

// The result does not depend on TZ, since sys_days counts days in UTC. The time parts are plain
// additions, so they may run past midnight without an error.
TimePoint At(int y, unsigned m, unsigned d, int hh = 0, int mm = 0, int ss = 0) {
  return sys_days{year{y} / month{m} / day{d}} + hours{hh} + minutes{mm} + seconds{ss};
}

// Runs one test under a fixed time zone.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* tz) {
    const char* old = std::getenv("TZ");
    // The text is copied before setenv runs, because changing the environment may invalidate the
    // pointer getenv returned.
    if (old) saved_ = old;
    // A TZ that was unset must be told apart from one set to an empty string, as the C library may
    // treat them differently.
    hadOld_ = old != nullptr;
    setenv("TZ", tz, 1);
    // The C library may go on using the zone it read earlier until tzset rereads TZ.
    tzset();
  }
  ~ScopedTimeZone() {
    if (hadOld_) {
      setenv("TZ", saved_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::string saved_;
  bool hadOld_ = false;
};

TEST(Iso8601, ParsesTheFormsTheCommandLineAccepts) {
  struct Case {
    const char* text;
    TimePoint expected;
  };
  // An offset is subtracted to reach UTC: 04:00 at -05:30 is 09:30Z. Digits past the nanosecond
  // are cut, not rounded, so .123456789999 gives 123456789 ns.
  const Case cases[] = {
      {"2026-03-01T09:30:00Z", At(2026, 3, 1, 9, 30)},
      {"2026-03-01T10:30:00+01:00", At(2026, 3, 1, 9, 30)},
      {"2026-03-01T04:00:00-05:30", At(2026, 3, 1, 9, 30)},
      {"2026-03-01T10:30:00+0100", At(2026, 3, 1, 9, 30)},
      {"2026-03-01T10:30:00+01", At(2026, 3, 1, 9, 30)},
      {"2026-03-01T09:30Z", At(2026, 3, 1, 9, 30)},
      {"2026-03-01t09:30:00z", At(2026, 3, 1, 9, 30)},
      {"2026-03-01 09:30:00Z", At(2026, 3, 1, 9, 30)},
      {"2026-03-01T09:30:00.25Z", At(2026, 3, 1, 9, 30) + milliseconds(250)},
      {"2026-03-01T09:30:00,5Z", At(2026, 3, 1, 9, 30) + milliseconds(500)},
      {"2026-03-01T09:30:00.123456789999Z", At(2026, 3, 1, 9, 30) + nanoseconds(123456789)},
      // Midnight across a day and a year boundary, leap day.
      {"2025-01-01T00:30:00+01:00", At(2024, 12, 31, 23, 30)},
      {"2024-02-29T12:00:00Z", At(2024, 2, 29, 12)},
      {"1969-12-31T23:59:59Z", At(1969, 12, 31, 23, 59, 59)},
      // The ends of the span the clock holds.
      {"1678-01-01T00:00:00Z", At(1678, 1, 1)},
      {"1678-01-01T01:00:00+01:00", At(1678, 1, 1)},
      {"2261-12-31T23:59:59.999999999Z", At(2261, 12, 31, 23, 59, 59) + nanoseconds(999999999)},
  };
  for (const Case& c : cases) {
    auto parsed = ParseIso8601(c.text);
    // Stops the test here on a failed parse, since the next line dereferences the optional.
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(*parsed, c.expected) << c.text;
  }
}

TEST(Iso8601, RefusesMalformedOrZonelessTimes) {
  // A time without a zone is refused rather than read as local. 29 February fails for 2026, which
  // is no leap year, and second 60 fails too, so leap seconds have no representation.
  for (const char* text :
       {"", "2026-03-01", "2026-03-01T09:30:00", "2026-03-01T09:30:00 Z", "2026-3-1T09:30:00Z",
        "2026-02-29T00:00:00Z", "2026-13-01T00:00:00Z", "2026-00-10T00:00:00Z",
        "2026-03-01T24:00:00Z", "2026-03-01T09:60:00Z", "2026-03-01T09:30:60Z",
        "2026-03-01T09:30:00.Z", "2026-03-01T09:30:00+24:00", "2026-03-01T09:30:00+01:60",
        "2026-03-01T09:30:00+1", "2026-03-01T09:30:00Zjunk", "tomorrow", "+2026-03-01T09:30Z"}) {
    // Starting from None shows that the parser itself stored the problem.
    Iso8601Problem problem = Iso8601Problem::None;
    EXPECT_FALSE(ParseIso8601(text, &problem).has_value()) << text;
    EXPECT_EQ(problem, Iso8601Problem::Malformed) << text;
  }
}

// Beyond about 1677 and 2262 the system clock's nanoseconds would wrap to another date.
TEST(Iso8601, RefusesInstantsTheClockCannotHold) {
  // The limit applies to the instant after the offset is taken off: 2261-12-31T23:30 at -01:00 is
  // 00:30Z on 1 January 2262, and 1678-01-01T00:30 at +01:00 falls back into 1677.
  for (const char* text :
       {"2262-01-01T00:00:00Z", "1677-12-31T23:59:59Z", "2261-12-31T23:30:00-01:00",
        "1678-01-01T00:30:00+01:00", "9999-12-31T23:59:59Z", "0000-01-01T00:00:00Z",
        "2300-06-01T12:00:00Z"}) {
    Iso8601Problem problem = Iso8601Problem::None;
    EXPECT_FALSE(ParseIso8601(text, &problem).has_value()) << text;
    EXPECT_EQ(problem, Iso8601Problem::OutOfRange) << text;
  }
  // Starts from a failure value, so the check below proves that a successful parse resets it.
  Iso8601Problem problem = Iso8601Problem::Malformed;
  EXPECT_TRUE(ParseIso8601("2026-03-01T09:30:00Z", &problem));
  EXPECT_EQ(problem, Iso8601Problem::None);
  EXPECT_EQ(FormatIso8601Utc(EarliestIso8601Instant()), "1678-01-01T00:00:00Z");
  EXPECT_EQ(FormatIso8601Utc(LatestIso8601Instant()), "2261-12-31T23:59:59Z");
}

TEST(Iso8601, FormatsUtcAndLocalAndReadsItsOwnOutputBack) {
  ScopedTimeZone tz("Europe/Paris");
  // 23:30Z is already 00:30 the next day in Paris, so the date has to change along with the hour.
  // The summer instant covers the other offset, +02:00.
  TimePoint winter = At(2026, 1, 15, 23, 30);
  TimePoint summer = At(2026, 7, 15, 8, 0) + milliseconds(250);
  EXPECT_EQ(FormatIso8601Utc(winter), "2026-01-15T23:30:00Z");
  EXPECT_EQ(FormatIso8601Local(winter), "2026-01-16T00:30:00+01:00");
  EXPECT_EQ(FormatIso8601Utc(summer), "2026-07-15T08:00:00.250Z");
  EXPECT_EQ(FormatIso8601Local(summer), "2026-07-15T10:00:00.250+02:00");
  for (TimePoint t : {winter, summer}) {
    // Comparing the optional with a plain value also fails when parsing gave nothing.
    EXPECT_EQ(ParseIso8601(FormatIso8601Utc(t)), t);
    EXPECT_EQ(ParseIso8601(FormatIso8601Local(t)), t);
  }
}

TEST(CivilTime, SplitsIntoTheLocalCalendarDay) {
  ScopedTimeZone tz("America/New_York");
  TimePoint t = At(2026, 3, 1, 3, 0);  // still Saturday evening in New York
  CivilTime utc = CivilTime::Utc(t);
  CivilTime local = CivilTime::Local(t);
  // Five hours before 03:00Z on 1 March is 22:00 on 28 February, so day, month and weekday all
  // differ between the two views. Weekdays count from Sunday as 0, which makes Saturday 6.
  EXPECT_EQ(utc.day, 1);
  EXPECT_EQ(utc.weekday, 0);
  EXPECT_EQ(local.day, 28);
  EXPECT_EQ(local.month, 2);
  EXPECT_EQ(local.hour, 22);
  EXPECT_EQ(local.weekday, 6);
  EXPECT_EQ(local.utcOffsetSeconds, -5 * 3600);
  EXPECT_EQ(local.ToTimePoint(), t);
  EXPECT_EQ(utc.ToTimePoint(), t);
}

TEST(DeviceClock, StartsAtTheGivenInstantAndRunsOn) {
  TimePoint start = At(2026, 3, 1, 9, 30);
  DeviceClock clock(start);
  TimePoint first = clock.Now();
  // sleep_for waits at least this long, so only a lower bound is checked below; a busy machine may
  // take longer.
  std::this_thread::sleep_for(milliseconds(20));
  TimePoint second = clock.Now();
  EXPECT_GE(first, start);
  EXPECT_LT(first - start, hours(1)) << "it starts at the given instant, not at the real time";
  EXPECT_GE(second - first, milliseconds(20));
}

TEST(DeviceClock, WithoutAStartItIsTheSystemClock) {
  DeviceClock clock;
  // Reading the system clock on both sides brackets the value, so no tolerance is needed.
  TimePoint before = system_clock::now();
  TimePoint now = clock.Now();
  EXPECT_GE(now, before);
  EXPECT_LE(now, system_clock::now());
}

TEST(Clock, SourceOfKeepsTheClockAliveAndFollowsIt) {
  std::function<TimePoint()> source;
  std::weak_ptr<ManualClock> watch;
  {
    // This owner ends with the block, so afterwards only the function can keep the clock alive.
    // The weak pointer watches without owning.
    auto clock = std::make_shared<ManualClock>(At(2026, 3, 1));
    watch = clock;
    source = Clock::SourceOf(clock);
    // Advancing after the source was made shows that it reads the clock at the call: 25 hours past
    // midnight on 1 March is 01:00 on 2 March.
    clock->Advance(hours(25));
  }
  ASSERT_FALSE(watch.expired());
  EXPECT_EQ(source(), At(2026, 3, 2, 1));
  watch.lock()->Set(At(2027, 1, 1));
  EXPECT_EQ(source(), At(2027, 1, 1));
}

}  // namespace
}  // namespace engine
