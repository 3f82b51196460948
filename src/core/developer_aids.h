// DeveloperAids: the gate of every developer aid (debug keys, the extra-try key, the coin key,
// debug mode). Aids work only when the game was started with --dev; a run in which one was used
// is marked, so the run controller never submits its score. One per engine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine_system.h"

namespace engine {
class Engine;
}

namespace handhold {

class DeveloperAids : public engine::EngineSystem {
 public:
  explicit DeveloperAids(engine::Engine& engine) : engine_(engine) {}

  // Whether the game was started with --dev.
  bool Enabled() const;
  // Called by an aid before it acts: true when it may act, and then the run is marked as aided.
  bool Use(std::string_view aid);
  // The aids used since the run began, each once, in the order first used.
  const std::vector<std::string>& UsedThisRun() const { return usedThisRun_; }
  // A new run begins unaided.
  void StartRun() { usedThisRun_.clear(); }

 private:
  engine::Engine& engine_;
  std::vector<std::string> usedThisRun_;
};

}  // namespace handhold
