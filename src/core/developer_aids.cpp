/*
 * Allows aids by a platform flag, counting a missing platform service as off, and records the
 * names used in the run.
 */
#include "core/developer_aids.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/engine.h"
#include "engine/services/platform_services.h"

namespace handhold {

bool DeveloperAids::Enabled() const {
  const auto* services = engine_.FindSystem<engine::PlatformServices>();
  return services != nullptr && services->developerAids;
}

bool DeveloperAids::Use(std::string_view aid) {
  if (!Enabled()) return false;
  // A repeated aid is still allowed, but is listed and logged once.
  if (std::find(usedThisRun_.begin(), usedThisRun_.end(), aid) == usedThisRun_.end()) {
    usedThisRun_.emplace_back(aid);
    spdlog::info("Developer aid used: {}; this run's score will not be submitted", aid);
  }
  return true;
}

}  // namespace handhold
