// ISO-8601 instants as the command line (--now) and the logs write them: a full date and time
// with a zone, "2026-03-01T09:30:00Z" or "2026-03-01T10:30:00+01:00". A time without a zone is
// refused, since it would name a different instant on every machine.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/clock.h"

namespace engine {

enum class Iso8601Problem {
  None,
  Malformed,   // not a date and time with a zone
  OutOfRange,  // a real instant, but outside what a TimePoint holds (see the two below)
};

// Accepts YYYY-MM-DDTHH:MM[:SS[.fraction]] followed by Z or +HH:MM, -HH:MM, +HHMM, +HH; 'T' may
// be 't' or a space, 'Z' may be 'z', the fraction may use ',' (up to nanoseconds are kept).
// Instants the clock cannot hold are refused rather than wrapped round to another date; problem,
// when given, says which refusal it was.
std::optional<TimePoint> ParseIso8601(std::string_view text, Iso8601Problem* problem = nullptr);
// The first and last instants ParseIso8601 accepts: 1678-01-01T00:00:00Z and
// 2261-12-31T23:59:59Z.
TimePoint EarliestIso8601Instant();
TimePoint LatestIso8601Instant();
// "2026-03-01T09:30:00Z"; milliseconds (".250") are written only when the instant has them.
std::string FormatIso8601Utc(TimePoint t);
// The same instant in the device's local time with its offset, "2026-03-01T10:30:00+01:00".
std::string FormatIso8601Local(TimePoint t);

}  // namespace engine
