// ManualClock: a clock that moves only when told to, for tests and tools.
#pragma once

#include "engine/platform/clock.h"

namespace engine {

class ManualClock : public Clock {
 public:
  explicit ManualClock(TimePoint start = TimePoint{}) : now_(start) {}
  TimePoint Now() const override { return now_; }
  void Set(TimePoint now) { now_ = now; }
  void Advance(TimePoint::duration by) { now_ += by; }

 private:
  TimePoint now_;
};

}  // namespace engine
