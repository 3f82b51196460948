/*
 * Keeps two counters over the engine's single time scale. A pause stops time and raises one
 * counter; an unpause lowers the counter picked by its flag and restores the saved scale once both
 * are zero, so a pause and its unpause must pass the same flag.
 */
#include "core/pause_manager.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/engine.h"

namespace handhold {

void PauseManager::PauseGame(bool critical) {
  spdlog::info("PAUSE");
  engine::Time& time = GetEngine().GetTime();
  // A second pause must not remember the 0 of the first one.
  if (time.TimeScale() != 0.0f) originalTimeScale = time.TimeScale();
  time.SetTimeScale(0.0f);
  if (critical) {
    ++criticalPauseCount;
  } else {
    ++pauseCount;
  }
}

void PauseManager::UnpauseGame(bool critical) {
  spdlog::info("UNPAUSE Called");
  if (critical) {
    --criticalPauseCount;
  } else {
    --pauseCount;
  }
  pauseCount = std::max(pauseCount, 0);
  criticalPauseCount = std::max(criticalPauseCount, 0);
  if (pauseCount == 0 && criticalPauseCount == 0) {
    spdlog::info("UNPAUSE Actually unpaused");
    GetEngine().GetTime().SetTimeScale(originalTimeScale);
  }
}

// When critical pauses are respected and one is open, the ordinary count is still dropped but time
// stays stopped until the last critical unpause.
void PauseManager::HardUnpauseGame(bool ignoreCriticalPauses) {
  spdlog::info("HARD UNPAUSE Called, game gonna really not be paused now");
  pauseCount = 0;
  if (ignoreCriticalPauses) {
    criticalPauseCount = 0;
  } else if (criticalPauseCount != 0) {
    return;
  }
  GetEngine().GetTime().SetTimeScale(originalTimeScale);
}

}  // namespace handhold
