// ISO-8601 instants as the command line (--now) and the logs write them: a full date and time
// with a zone, "2026-03-01T09:30:00Z" or "2026-03-01T10:30:00+01:00". A time without a zone is
// refused, since it would name a different instant on every machine.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/clock.h"

namespace engine {

// Accepts YYYY-MM-DDTHH:MM[:SS[.fraction]] followed by Z or +HH:MM, -HH:MM, +HHMM, +HH; 'T' may
// be 't' or a space, 'Z' may be 'z', the fraction may use ',' (up to nanoseconds are kept).
std::optional<TimePoint> ParseIso8601(std::string_view text);
// "2026-03-01T09:30:00Z"; milliseconds (".250") are written only when the instant has them.
std::string FormatIso8601Utc(TimePoint t);
// The same instant in the device's local time with its offset, "2026-03-01T10:30:00+01:00".
std::string FormatIso8601Local(TimePoint t);

}  // namespace engine
