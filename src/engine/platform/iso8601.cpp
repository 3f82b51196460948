/*
 * Converts between ISO-8601 text and instants. Parsing walks the text once, left to right, with a
 * Reader and gathers the fields in a CivilTime. It then checks them against the calendar and the
 * range that a TimePoint can hold, and only after that converts. Writing takes the reverse path:
 * the instant becomes a CivilTime in UTC or local time, and both share Format.
 */
#include "engine/platform/iso8601.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/platform/civil_time.h"

namespace engine {

namespace {

// A cursor over the text being parsed. It holds a view, so the text must outlive it, and pos_
// never passes the end because each step checks the remaining length first.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // Reads exactly count digits. On failure neither the cursor nor out has changed.
  bool Digits(int count, int& out) {
    if (pos_ + count > text_.size()) return false;
    int value = 0;
    for (int i = 0; i < count; ++i) {
      char c = text_[pos_ + i];
      if (c < '0' || c > '9') return false;
      value = value * 10 + (c - '0');
    }
    pos_ += count;
    out = value;
    return true;
  }
  bool Take(char c) {
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  bool AtEnd() const { return pos_ == text_.size(); }
  bool AtDigit() const { return pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9'; }
  // Gives '\0' at the end, which matches no sign, so text that stops before its zone is refused.
  char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

// ok() knows month lengths and leap years: 2024-02-29 passes, 2025-02-29 and month 13 do not.
bool ValidDate(int year, int month, int day) {
  using namespace std::chrono;
  return year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                        std::chrono::day{static_cast<unsigned>(day)}}
      .ok();
}

std::string Format(const CivilTime& c) {
  std::string s = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", c.year, c.month, c.day, c.hour,
                              c.minute, c.second);
  // Anything finer than a millisecond is cut off, not rounded: 999999 ns writes no fraction at
  // all.
  int64_t millis = c.nanosecond / 1000000;
  if (millis != 0) s += fmt::format(".{:03}", millis);
  if (c.utcOffsetSeconds == 0) return s + "Z";
  // Split the absolute value, or the minus sign would show up in both fields: -19800 gives 19800,
  // then 5 and 30, written "-05:30".
  int offset = c.utcOffsetSeconds < 0 ? -c.utcOffsetSeconds : c.utcOffsetSeconds;
  return s + fmt::format("{}{:02}:{:02}", c.utcOffsetSeconds < 0 ? '-' : '+', offset / 3600,
                         offset / 60 % 60);
}

}  // namespace

// Whole years well inside the 64-bit nanoseconds since 1970 that a TimePoint holds (late 1677 to
// early 2262), so that a clock started at either end can run on for months without overflowing.
TimePoint EarliestIso8601Instant() {
  using namespace std::chrono;
  return sys_days{year{1678} / January / 1};
}

TimePoint LatestIso8601Instant() {
  using namespace std::chrono;
  return sys_days{year{2261} / December / 31} + hours{23} + minutes{59} + seconds{59};
}

namespace {

std::optional<TimePoint> ParseInRange(std::string_view text, Iso8601Problem* problem) {
  Reader r(text);
  CivilTime c;
  if (!r.Digits(4, c.year) || !r.Take('-') || !r.Digits(2, c.month) || !r.Take('-') ||
      !r.Digits(2, c.day)) {
    return std::nullopt;
  }
  if (!(r.Take('T') || r.Take('t') || r.Take(' '))) return std::nullopt;
  if (!r.Digits(2, c.hour) || !r.Take(':') || !r.Digits(2, c.minute)) return std::nullopt;
  if (r.Take(':')) {
    if (!r.Digits(2, c.second)) return std::nullopt;
    if (r.Take('.') || r.Take(',')) {
      if (!r.AtDigit()) return std::nullopt;
      // The first digit is worth a tenth of a second: "25" adds 200000000 and 50000000. After nine
      // digits scale reaches 0, so further digits are consumed but add nothing.
      int64_t scale = 100000000;
      while (r.AtDigit()) {
        int digit = 0;
        r.Digits(1, digit);
        c.nanosecond += digit * scale;
        scale /= 10;
      }
    }
  }
  if (r.Take('Z') || r.Take('z')) {
    c.utcOffsetSeconds = 0;
  } else if (char sign = r.Peek(); sign == '+' || sign == '-') {
    r.Take(sign);
    int hours = 0;
    int minutes = 0;
    if (!r.Digits(2, hours)) return std::nullopt;
    // The end here means an hours-only offset such as "+01". Otherwise the colon is optional, but
    // two minute digits must follow.
    if (!r.AtEnd()) {
      r.Take(':');
      if (!r.Digits(2, minutes)) return std::nullopt;
    }
    if (hours > 23 || minutes > 59) return std::nullopt;
    // The sign covers hours and minutes together: "-05:30" is -19800, not -5 hours plus 30
    // minutes.
    c.utcOffsetSeconds = (sign == '-' ? -1 : 1) * (hours * 3600 + minutes * 60);
  } else {
    return std::nullopt;
  }
  if (!r.AtEnd()) return std::nullopt;
  // A leap second (:60) cannot be represented by the system clock, so it is refused too.
  if (!ValidDate(c.year, c.month, c.day) || c.hour > 23 || c.minute > 59 || c.second > 59) {
    return std::nullopt;
  }
  // Whole seconds cannot overflow for four-digit years; nanoseconds can.
  using namespace std::chrono;
  // Subtracting the offset gives UTC: 10:30 at +01:00 becomes 09:30.
  const auto wholeSeconds =
      sys_days{year_month_day{year{c.year}, month{static_cast<unsigned>(c.month)},
                              day{static_cast<unsigned>(c.day)}}}
          .time_since_epoch() +
      hours{c.hour} + minutes{c.minute} + seconds{c.second} - seconds{c.utcOffsetSeconds};
  // Compared in seconds: in nanoseconds the far side would overflow.
  if (wholeSeconds < duration_cast<seconds>(EarliestIso8601Instant().time_since_epoch()) ||
      wholeSeconds > duration_cast<seconds>(LatestIso8601Instant().time_since_epoch())) {
    if (problem) *problem = Iso8601Problem::OutOfRange;
    return std::nullopt;
  }
  return c.ToTimePoint();
}

}  // namespace

std::optional<TimePoint> ParseIso8601(std::string_view text, Iso8601Problem* problem) {
  // Set up front so that the plain refusals in ParseInRange need not report anything; only a range
  // failure overwrites it.
  if (problem) *problem = Iso8601Problem::Malformed;
  std::optional<TimePoint> t = ParseInRange(text, problem);
  if (t && problem) *problem = Iso8601Problem::None;
  return t;
}

std::string FormatIso8601Utc(TimePoint t) {
  return Format(CivilTime::Utc(t));
}

std::string FormatIso8601Local(TimePoint t) {
  return Format(CivilTime::Local(t));
}

}  // namespace engine
