/*
 * Wraps a clock in a function that reads it anew on every call, so the clock must not be null.
 */
#include "engine/platform/clock.h"

namespace engine {

std::function<TimePoint()> Clock::SourceOf(std::shared_ptr<const Clock> clock) {
  return [clock = std::move(clock)] { return clock->Now(); };
}

}  // namespace engine
