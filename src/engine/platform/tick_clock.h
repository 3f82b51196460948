// TickClock: the device clock of a headless run: a start instant (--now) plus the ticks run so
// far at 60 per second, so a script reaches the same instant on the same tick on any machine.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/platform/clock.h"

namespace engine {

class TickClock : public Clock {
 public:
  TickClock(TimePoint start, std::function<uint64_t()> ticks)
      : start_(start), ticks_(std::move(ticks)) {}
  TimePoint Now() const override {
    // Whole milliseconds, as the embedded backend's clock counts them.
    return start_ + std::chrono::milliseconds(static_cast<int64_t>(ticks_()) * 1000 / 60);
  }
  TimePoint Start() const { return start_; }

 private:
  TimePoint start_;
  std::function<uint64_t()> ticks_;
};

}  // namespace engine
