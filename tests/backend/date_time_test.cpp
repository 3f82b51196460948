// Server time text and the day and week numbers boards are keyed by.
#include <gtest/gtest.h>

#include "backend/protocol/date_time.h"

namespace handhold::backend {
namespace {

TEST(DateTimeTest, IsoTextRoundTripsAndRejectsOtherZones) {
  const auto time = ParseIso8601("2026-12-23T04:06:17.123Z");
  ASSERT_TRUE(time.has_value());
  EXPECT_EQ(FormatIso8601(*time), "2026-12-23T04:06:17.123Z");
  // A zero offset means the same as Z, and a missing fraction counts as .000.
  EXPECT_EQ(ParseIso8601("2026-12-23T04:06:17+00:00"), ParseIso8601("2026-12-23T04:06:17.000Z"));
  // Each text breaks one rule: a non-zero offset, a day February lacks, no date at all, hour 24,
  // and a point with no digits after it.
  for (const char* bad : {"2026-12-23T04:06:17+01:00", "2026-02-30T00:00:00Z", "yesterday",
                          "2026-12-23T24:00:00Z", "2026-12-23T04:06:17."}) {
    EXPECT_FALSE(ParseIso8601(bad).has_value()) << bad;
  }
}

TEST(DateTimeTest, DaysAndWeeksFollowUtcMidnightAndMondays) {
  // The last millisecond of the day, so that the next line crosses midnight by a single step.
  const int wednesday = UtcDayNumber(*ParseIso8601("2026-03-04T23:59:59.999Z"));
  EXPECT_EQ(UtcDayNumber(*ParseIso8601("2026-03-05T00:00:00Z")), wednesday + 1);
  const int monday = wednesday - 2;
  struct Case {
    const char* time;
    int weekStart;
  };
  // Sunday 8 March still belongs to Monday the 2nd. The last case is before 1970: 31 December 1969
  // is day -1 and its Monday, the 29th, is day -3, so the arithmetic must round down for negative
  // days.
  const Case cases[] = {
      {"2026-03-02T00:00:00Z", monday},     {"2026-03-04T12:00:00Z", monday},
      {"2026-03-08T23:59:59Z", monday},     {"2026-03-09T00:00:00Z", monday + 7},
      {"2026-03-01T12:00:00Z", monday - 7}, {"1969-12-31T12:00:00Z", -3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WeekStartDay(UtcDayNumber(*ParseIso8601(c.time))), c.weekStart) << c.time;
  }
}

}  // namespace
}  // namespace handhold::backend
