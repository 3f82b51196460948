// Numbers, lengths and times as the interface shows them. Grouping and decimal mark follow the
// player's locale through fmt's locale-aware formatting ("1,234.5" in English); when the machine
// lacks the locale (Debian images often carry only C.UTF-8) our own English punctuation is used.
// Set the locale once at start-up, on the main thread, before any text is formatted.
#pragma once

#include <locale>
#include <string>
#include <string_view>

namespace engine {

// "." for decimals, "," between groups of three digits.
std::locale EnglishNumberLocale();
// Takes the named locale ("" for the environment's, as a player's device sets it). A locale that
// is missing, or has no digit grouping (C, POSIX), gives English instead; returns whether the
// named one was taken.
bool UseSystemNumberLocale(const std::string& name = "");
void SetNumberLocale(const std::locale& locale);
const std::locale& NumberLocale();

// `value` with exactly `decimals` decimals and digit grouping: (1234.5, 1) -> "1,234.5".
std::string FormatNumber(double value, int decimals);
// A whole number with digit grouping: 1234567 -> "1,234,567".
std::string FormatInteger(long long value);
// Heights and distances: one decimal and " m" -> "1,234.6 m".
std::string FormatMetres(double metres);
// Durations of a run: one decimal and " s" -> "45.6 s".
std::string FormatSeconds(double seconds);
// A score (metres or seconds times ten, negative for times) as its magnitude over ten in the
// shortest form that reads back exactly, with the unit: (1234, " m") -> "123.4 m", (-450, " s")
// -> "45 s". No grouping.
std::string FormatScore(long long score, std::string_view unit);
// Whole minutes and seconds, "mm:ss" (minutes go past 59 rather than wrap): 75.9 -> "01:15".
std::string FormatClock(double seconds);
// Hours, minutes and seconds of two digits each, "07:05:09" (hours run on past a day); zero or
// less shows "00:00:00".
std::string FormatCountdown(double seconds);
// Days, a dot, then hours, minutes and seconds, "3.07:05:09"; zero or less shows "00:00:00".
std::string FormatCountdownWithDays(double seconds);

}  // namespace engine
