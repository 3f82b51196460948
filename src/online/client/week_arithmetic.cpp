/*
 * Places dates in weeks that run from Monday to Sunday, and compares weeks by the date of their
 * Monday.
 */
#include "online/client/week_arithmetic.h"

namespace handhold {

DateTime GetLastMondayOfDate(const DateTime& date) {
  // Days to add, Sunday first.
  static constexpr int kToMonday[7] = {-6, 0, -1, -2, -3, -4, -5};
  // Sunday closes a week, so it goes back 6 days.
  return date.AddDays(kToMonday[date.DayOfWeek()]).Date();
}

DateTime GetNextMonday(const DateTime& currentDate) {
  // Monday gives 7, never itself.
  static constexpr int kToNextMonday[7] = {1, 7, 6, 5, 4, 3, 2};
  const DateTime day = currentDate.Date();
  return day.AddDays(kToNextMonday[day.DayOfWeek()]).Date();
}

WeekComparison CompareWeeks(const DateTime& now, const DateTime& dateToCheck) {
  WeekComparison result;
  const DateTime a = GetLastMondayOfDate(now);
  const DateTime b = GetLastMondayOfDate(dateToCheck);
  if (a.ticks == b.ticks) return result;
  result.weekHasChanged = true;
  // Signed: true only when now is the later one, by a single week.
  result.exactlyOneWeekDif = a.ticks - b.ticks == 7 * DateTime::kTicksPerDay;
  return result;
}

float MountainHeightForDate(const DateTime& date) {
  static constexpr float kHeights[7] = {450, 300, 300, 360, 300, 360, 360};
  return kHeights[date.DayOfWeek()];
}

}  // namespace handhold
