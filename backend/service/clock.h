// The service's only source of time. Injected so tests can cross midnight and Mondays, and so the
// embedded backend can start at the game's --now instant.
#pragma once

#include <atomic>
#include <chrono>

#include "backend/protocol/date_time.h"

namespace handhold::backend {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimePoint Now() const = 0;
};

// The system's UTC clock.
class SystemClock : public Clock {
 public:
  TimePoint Now() const override;
};

// Starts at a given instant and runs on at real speed.
class OffsetClock : public Clock {
 public:
  explicit OffsetClock(TimePoint start);
  TimePoint Now() const override;

 private:
  TimePoint start;
  std::chrono::steady_clock::time_point startedAt;
};

// Stands still until moved; safe to move from one thread while others read.
class ManualClock : public Clock {
 public:
  explicit ManualClock(TimePoint start) : millis(start.time_since_epoch().count()) {}
  TimePoint Now() const override;
  void Set(TimePoint time) { millis.store(time.time_since_epoch().count()); }
  void Advance(std::chrono::milliseconds step) { millis.fetch_add(step.count()); }

 private:
  std::atomic<std::int64_t> millis;
};

}  // namespace handhold::backend
