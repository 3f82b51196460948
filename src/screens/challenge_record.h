// ChallengeRecord: the run summary's "challenge" section: the saved daily and weekly tries and
// the outcome of every press of a challenge button (or of a timed retry) since the game started,
// in order. It outlives the screens, which are destroyed at every scene change. One per engine.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/engine_system.h"

namespace engine {
class Engine;
}

namespace handhold {

class ChallengeRecord : public engine::EngineSystem {
 public:
  explicit ChallengeRecord(engine::Engine& engine);

  static ChallengeRecord& Of(engine::Engine& engine);

  struct Press {
    bool weekly = false;
    std::string outcome;
    int dailyTries = 0;
    int weeklyTries = 0;
  };
  // Adds an outcome with the tries as they stand after it.
  void Add(bool weekly, const std::string& outcome);
  const std::vector<Press>& Presses() const { return presses_; }

  nlohmann::json Describe() const;

 private:
  engine::Engine& engine_;
  std::vector<Press> presses_;
};

}  // namespace handhold
