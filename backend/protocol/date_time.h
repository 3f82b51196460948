// Server time as the protocol carries it: UTC milliseconds, ISO-8601 text
// ("2026-12-23T04:06:17.123Z"), and the day and week numbers the daily and weekly boards are keyed
// by. No local time anywhere.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace handhold::backend {

using TimePoint = std::chrono::sys_time<std::chrono::milliseconds>;

// "YYYY-MM-DDTHH:MM:SS.mmmZ".
std::string FormatIso8601(TimePoint time);

// Accepts "YYYY-MM-DDTHH:MM:SS" with optional fraction and a "Z" or "+00:00" suffix.
std::optional<TimePoint> ParseIso8601(std::string_view text);

// Days since 1970-01-01 UTC (floor, so times before the epoch give negative days).
int UtcDayNumber(TimePoint time);

// The day number of the Monday that opens the Monday-to-Sunday week holding `day`.
int WeekStartDay(int day);

}  // namespace handhold::backend
