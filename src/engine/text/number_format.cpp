/*
 * Formats numbers and times for display around one shared locale. The setters replace that locale,
 * and the grouped formatters and the score's decimal mark read it on each call. Clock and
 * countdown texts ignore it and are built from whole seconds with fixed separators.
 */
#include "engine/text/number_format.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace engine {

namespace {

class EnglishPunctuation : public std::numpunct<char> {
 protected:
  char do_decimal_point() const override { return '.'; }
  char do_thousands_sep() const override { return ','; }
  // One character of value 3, not the digit '3'; the last group size repeats, so every group has
  // three digits.
  std::string do_grouping() const override { return "\3"; }
};

// Built on first use, so formatting works with English punctuation even if no locale was ever set.
std::locale& Current() {
  static std::locale locale = EnglishNumberLocale();
  return locale;
}

// Whole seconds of a time shown to the player; fractions are dropped as a clock drops them.
long long WholeSeconds(double seconds) {
  if (!(seconds > 0)) return 0;  // also NaN
  return static_cast<long long>(std::floor(seconds));
}

}  // namespace

std::locale EnglishNumberLocale() {
  // The locale takes ownership of the facet and deletes it with its last copy.
  return std::locale(std::locale::classic(), new EnglishPunctuation);
}

bool UseSystemNumberLocale(const std::string& name) {
  // Constructing a locale by an unknown name throws runtime_error, which the handler turns into
  // the English fallback.
  try {
    std::locale system(name.c_str());
    if (std::use_facet<std::numpunct<char>>(system).grouping().empty()) {
      spdlog::info("Locale \"{}\" groups no digits; numbers use English punctuation",
                   system.name());
      SetNumberLocale(EnglishNumberLocale());
      return false;
    }
    // Only the number punctuation is taken; everything else stays classic.
    SetNumberLocale(std::locale(std::locale::classic(), system, std::locale::numeric));
    return true;
  } catch (const std::runtime_error&) {
    spdlog::info("Locale \"{}\" is not installed; numbers use English punctuation", name);
    SetNumberLocale(EnglishNumberLocale());
    return false;
  }
}

void SetNumberLocale(const std::locale& locale) {
  Current() = locale;
}

const std::locale& NumberLocale() {
  return Current();
}

std::string FormatNumber(double value, int decimals) {
  // A negative precision would make fmt throw, so it is raised to 0.
  return fmt::format(Current(), "{:.{}Lf}", value, std::max(0, decimals));
}

std::string FormatInteger(long long value) {
  return fmt::format(Current(), "{:L}", value);
}

std::string FormatMetres(double metres) {
  return FormatNumber(metres, 1) + " m";
}

std::string FormatSeconds(double seconds) {
  return FormatNumber(seconds, 1) + " s";
}

std::string FormatScore(long long score, std::string_view unit) {
  // Formatted without the locale, so the mark is surely '.', which is then swapped for the
  // locale's own. The sign is dropped: -450 gives 45.
  std::string text = fmt::format("{}", static_cast<double>(std::llabs(score)) / 10.0);
  const char point = std::use_facet<std::numpunct<char>>(Current()).decimal_point();
  if (const size_t dot = text.find('.'); dot != std::string::npos) text[dot] = point;
  return text + std::string(unit);
}

std::string FormatClock(double seconds) {
  const long long s = WholeSeconds(seconds);
  return fmt::format("{:02}:{:02}", s / 60, s % 60);
}

std::string FormatCountdown(double seconds) {
  const long long s = WholeSeconds(seconds);
  // Hours are not reduced by days: 90000 seconds show as "25:00:00".
  return fmt::format("{:02}:{:02}:{:02}", s / 3600, s / 60 % 60, s % 60);
}

std::string FormatCountdownWithDays(double seconds) {
  const long long s = WholeSeconds(seconds);
  if (s == 0) return "00:00:00";
  // Days are written even when zero: 3600 seconds give "0.01:00:00".
  return fmt::format("{}.{:02}:{:02}:{:02}", s / 86400, s / 3600 % 24, s / 60 % 60, s % 60);
}

}  // namespace engine
