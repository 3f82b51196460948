// The weekly boards' week, for every weekday: its Monday, the next Monday, and whether a run
// crossed into another week.
#include <gtest/gtest.h>

#include "online/client/week_arithmetic.h"

namespace handhold {
namespace {

// Every time this helper builds is UTC in March 2026, so a day number alone fixes the weekday, and
// leaving out the time parts gives midnight.
DateTime At(int day, int hour = 0, int minute = 0, int second = 0) {
  return DateTime::FromCivil(2026, 3, day, hour, minute, second, DateTimeKind::Utc);
}

struct WeekdayCase {
  int day;  // of March 2026: the 2nd is a Monday
  // Sunday is 0 and Saturday is 6, so the last day of a Monday-based week has the lowest number.
  int dayOfWeek;
  int lastMonday;
  int nextMonday;  // day of March
  // Compared with exact equality below, which works because these heights are whole numbers that a
  // float holds exactly.
  float summit;
};

class EveryWeekday : public ::testing::TestWithParam<WeekdayCase> {};

TEST_P(EveryWeekday, MondaysAndSummitFollowTheDayOfTheWeek) {
  const WeekdayCase c = GetParam();
  // Midnight, an afternoon and the last second of the day must all give the same answers. At
  // 23:59:59 on Sunday the 8th the last Monday is still the 2nd.
  for (const DateTime& t : {At(c.day), At(c.day, 13, 37), At(c.day, 23, 59, 59)}) {
    EXPECT_EQ(t.DayOfWeek(), c.dayOfWeek);
    EXPECT_EQ(GetLastMondayOfDate(t), At(c.lastMonday).Date()) << t.ToIsoString();
    // On a Monday the next Monday is a week away, not the same day: the 2nd gives the 9th.
    EXPECT_EQ(GetNextMonday(t), At(c.nextMonday).Date()) << t.ToIsoString();
    EXPECT_EQ(MountainHeightForDate(t), c.summit);
  }
}

INSTANTIATE_TEST_SUITE_P(Week, EveryWeekday,
                         ::testing::Values(WeekdayCase{2, 1, 2, 9, 300},   // Monday
                                           WeekdayCase{3, 2, 2, 9, 300},   // Tuesday
                                           WeekdayCase{4, 3, 2, 9, 360},   // Wednesday
                                           WeekdayCase{5, 4, 2, 9, 300},   // Thursday
                                           WeekdayCase{6, 5, 2, 9, 360},   // Friday
                                           WeekdayCase{7, 6, 2, 9, 360},   // Saturday
                                           WeekdayCase{8, 0, 2, 9, 450}),  // Sunday
                         [](const auto& info) { return std::to_string(info.param.day); });

TEST(WeekComparison, SundayToMondayIsANewWeekAndMondayToSundayIsNot) {
  // The later time goes first. Only 40 seconds separate the two, but their Mondays are the 9th and
  // the 2nd, so the week has changed by exactly one.
  const WeekComparison crossed = CompareWeeks(At(9, 0, 0, 10), At(8, 23, 59, 30));
  EXPECT_TRUE(crossed.weekHasChanged);
  EXPECT_TRUE(crossed.exactlyOneWeekDif);
  // Two seconds short of seven full days, yet both times belong to Monday the 2nd: elapsed time
  // does not decide the result.
  const WeekComparison same = CompareWeeks(At(8, 23, 59, 59), At(2, 0, 0, 1));
  EXPECT_FALSE(same.weekHasChanged);
  EXPECT_FALSE(same.exactlyOneWeekDif);
  // The Mondays are the 16th and the 2nd, so a change of week alone does not imply the one-week
  // flag.
  const WeekComparison twoWeeks = CompareWeeks(At(16, 12), At(2, 12));
  EXPECT_TRUE(twoWeeks.weekHasChanged);
  EXPECT_FALSE(twoWeeks.exactlyOneWeekDif);
}

TEST(WeekComparison, AcrossTheEndOfAYear) {
  // Thursday 1 January 2026 belongs to the week of Monday 29 December 2025.
  const DateTime newYear = DateTime::FromCivil(2026, 1, 1, 8, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(GetLastMondayOfDate(newYear),
            DateTime::FromCivil(2025, 12, 29, 0, 0, 0, DateTimeKind::Utc));
  EXPECT_EQ(GetNextMonday(newYear), DateTime::FromCivil(2026, 1, 5, 0, 0, 0, DateTimeKind::Utc));
}

}  // namespace
}  // namespace handhold
