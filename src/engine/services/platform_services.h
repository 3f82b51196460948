// PlatformServices: what the device offers the game, reachable from any component through
// GetEngine().System<PlatformServices>(): the per-user data directory, the device clock (--now),
// the stable device identifier, whether the run is headless and whether developer aids are on. The
// app fills it in before the first scene loads; tests fill in what they need.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/engine_system.h"
#include "engine/platform/clock.h"
#include "engine/platform/data_directory.h"

namespace engine {

class Engine;

class PlatformServices : public EngineSystem {
 public:
  explicit PlatformServices(Engine&) {}

  std::optional<DataDirectory> dataDirectory;
  std::shared_ptr<const Clock> clock;  // never null once the app has started
  std::string deviceId;
  bool headless = false;
  // Started with --dev: developer aids (debug keys, debug mode) work.
  bool developerAids = false;

  // The clock's reading, or the system's when no clock was set (bare tests).
  TimePoint Now() const;
};

}  // namespace engine
