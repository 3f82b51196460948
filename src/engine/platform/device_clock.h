// DeviceClock: the real clock of the device, or, when given a start instant (--now), a clock that
// starts there and runs on at the real rate. The run-on part uses the monotonic clock, so setting
// the system time during a run does not make the game's time jump.
#pragma once

#include <optional>

#include "engine/platform/clock.h"

namespace engine {

class DeviceClock : public Clock {
 public:
  explicit DeviceClock(std::optional<TimePoint> start = std::nullopt);
  TimePoint Now() const override;

 private:
  std::optional<TimePoint> start_;
  std::chrono::steady_clock::time_point startedAt_;
};

}  // namespace engine
