/*
 * Reads the system time, or adds the steady time since construction to the given start: 12:00
 * reads 12:01:30 after 90 seconds.
 */
#include "engine/platform/device_clock.h"

namespace engine {

DeviceClock::DeviceClock(std::optional<TimePoint> start)
    : start_(start), startedAt_(std::chrono::steady_clock::now()) {}

TimePoint DeviceClock::Now() const {
  if (!start_) return std::chrono::system_clock::now();
  auto ran = std::chrono::steady_clock::now() - startedAt_;
  return *start_ + std::chrono::duration_cast<TimePoint::duration>(ran);
}

}  // namespace engine
