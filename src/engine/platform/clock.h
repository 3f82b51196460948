// Clock: where the game reads the device's date and time (the random base seed comes from the
// local date, the challenge screens show times). Everything asks a Clock rather than the system,
// so a run started with --now, or a test with a ManualClock, sees the same dates every time.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace engine {

using TimePoint = std::chrono::system_clock::time_point;

class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimePoint Now() const = 0;

  // The clock as a plain function, for code that must not know this class (the embedded
  // backend). The function shares ownership, so it stays valid however long it is kept.
  static std::function<TimePoint()> SourceOf(std::shared_ptr<const Clock> clock);
};

}  // namespace engine
