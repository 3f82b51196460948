// Week arithmetic of the weekly boards, on UTC dates: weeks run Monday to Sunday.
#pragma once

#include "core/date_time.h"

namespace handhold {

// Midnight of the Monday that starts the date's week.
DateTime GetLastMondayOfDate(const DateTime& date);
// Midnight of the first Monday strictly after the date's day (a Monday gives the next one).
DateTime GetNextMonday(const DateTime& currentDate);

struct WeekComparison {
  bool weekHasChanged = false;
  bool exactlyOneWeekDif = false;
};
// Compares the weeks of `now` and `dateToCheck`; exactlyOneWeekDif when `now`'s week is the one
// straight after.
WeekComparison CompareWeeks(const DateTime& now, const DateTime& dateToCheck);

// The timed climb's summit for the date's day of the week.
float MountainHeightForDate(const DateTime& date);

}  // namespace handhold
