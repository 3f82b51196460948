/*
 * Converts UTC time points to ISO-8601 text and back, and to whole day numbers. Parsing reads
 * fixed columns up to the seconds, then walks the optional fraction and zone. Day numbers count
 * from the epoch, and WeekStartDay works on them alone.
 */
#include "backend/protocol/date_time.h"

#include <charconv>

#include <fmt/format.h>

namespace handhold::backend {

namespace {

// Checks bounds and digits itself, so signs and spaces are refused and from_chars meets digits
// only; out is untouched on failure.
bool ReadNumber(std::string_view text, size_t pos, size_t digits, int& out) {
  if (pos + digits > text.size()) return false;
  const char* begin = text.data() + pos;
  for (size_t i = 0; i < digits; ++i) {
    if (begin[i] < '0' || begin[i] > '9') return false;
  }
  std::from_chars(begin, begin + digits, out);
  return true;
}

}  // namespace

std::string FormatIso8601(TimePoint time) {
  using namespace std::chrono;
  // Flooring keeps time - day at zero or more, even before 1970.
  const sys_days day = floor<days>(time);
  const year_month_day ymd{day};
  const hh_mm_ss<milliseconds> clock{time - day};
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(ymd.year()),
                     static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                     clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                     clock.subseconds().count());
}

std::optional<TimePoint> ParseIso8601(std::string_view text) {
  using namespace std::chrono;
  int y, mo, d, h, mi, s;
  // The size test must precede text[4] and the later indexing.
  if (!ReadNumber(text, 0, 4, y) || text.size() < 19 || text[4] != '-' ||
      !ReadNumber(text, 5, 2, mo) || text[7] != '-' || !ReadNumber(text, 8, 2, d) ||
      (text[10] != 'T' && text[10] != ' ') || !ReadNumber(text, 11, 2, h) || text[13] != ':' ||
      !ReadNumber(text, 14, 2, mi) || text[16] != ':' || !ReadNumber(text, 17, 2, s)) {
    return std::nullopt;
  }
  size_t pos = 19;
  int millis = 0;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    // ".5" adds 500; after three digits scale is 0, so ".1239" gives 123, cut and not rounded.
    int scale = 100;
    size_t digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      millis += (text[pos] - '0') * scale;
      scale /= 10;
      ++pos;
      ++digits;
    }
    if (digits == 0) return std::nullopt;
  }
  const std::string_view zone = text.substr(pos);
  if (zone != "Z" && zone != "+00:00" && !zone.empty()) return std::nullopt;
  const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)},
                           day{static_cast<unsigned>(d)}};
  // ok() refuses dates such as February 30; a leap second of 60 is refused too.
  if (!ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
  return TimePoint{sys_days{ymd}} + hours{h} + minutes{mi} + seconds{s} + milliseconds{millis};
}

int UtcDayNumber(TimePoint time) {
  return static_cast<int>(std::chrono::floor<std::chrono::days>(time).time_since_epoch().count());
}

int WeekStartDay(int day) {
  // 1970-01-05 (day 4) was a Monday.
  const int sinceMonday = ((day - 4) % 7 + 7) % 7;
  // Day 3, a Sunday, gives sinceMonday 6 and so -3; adding 7 before the second % keeps the
  // remainder from going negative.
  return day - sinceMonday;
}

}  // namespace handhold::backend
