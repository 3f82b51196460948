/*
 * Gives the current time in milliseconds from the system clock, a start instant plus elapsed time,
 * or a stored value.
 */
#include "backend/service/clock.h"

namespace handhold::backend {

TimePoint SystemClock::Now() const {
  return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

OffsetClock::OffsetClock(TimePoint start)
    : start(start), startedAt(std::chrono::steady_clock::now()) {}

TimePoint OffsetClock::Now() const {
  // Elapsed time is steady, so adjusting the system clock does not move it.
  return start + std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::steady_clock::now() - startedAt);
}

TimePoint ManualClock::Now() const {
  return TimePoint{std::chrono::milliseconds{millis.load()}};
}

}  // namespace handhold::backend
