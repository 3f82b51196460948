/*
 * Advances the clocks in whole units and turns accumulated scaled time into fixed steps.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

namespace engine {

void Time::SetTimeScale(float scale) {
  // The negated test also rejects NaN.
  if (!(scale >= 0)) {
    spdlog::warn("Time scale {} is not a number of zero or more; keeping {}", scale, timeScale_);
    return;
  }
  timeScale_ = std::min(scale, kMaxTimeScale);
}

int64_t Time::SecondsToUnits(double seconds) {
  return static_cast<int64_t>(std::llround(seconds * static_cast<double>(kUnitsPerSecond)));
}

// Leftover time carries over: at scale 1, the first tick from zero holds 50,000 units and owes no
// step; the second reaches 100,000, owes one and keeps 40,000.
int Time::BeginTick() {
  ++tickCount_;
  stepPhaseAtTickStart_ = fixedAccumulator_;
  int64_t scaled = std::llround(static_cast<double>(timeScale_) * kUnitsPerTick);
  deltaTime_ = static_cast<float>(static_cast<double>(scaled) / kUnitsPerSecond);
  scaledUnits_ += scaled;
  unscaledUnits_ += kUnitsPerTick;
  fixedAccumulator_ += scaled;
  int steps = 0;
  while (fixedAccumulator_ >= kUnitsPerFixedStep) {
    fixedAccumulator_ -= kUnitsPerFixedStep;
    ++steps;
  }
  return steps;
}

}  // namespace engine
