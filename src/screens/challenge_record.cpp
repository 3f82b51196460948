/*
 * Keeps a growing list of challenge outcomes and turns it into JSON when the run summary asks. Add
 * copies the tries from Main's player data into each entry, while Describe reads the saved values
 * afresh, so the totals can differ from the last entry.
 */
#include "screens/challenge_record.h"

#include <spdlog/spdlog.h>

#include "core/main.h"
#include "engine/core/engine.h"
#include "engine/diagnostics/run_summary.h"

namespace handhold {

ChallengeRecord::ChallengeRecord(engine::Engine& engine) : engine_(engine) {
  // The callback holds this, so the record must stay alive for as long as the summary may call it.
  engine.System<engine::RunSummary>().SetSection("challenge", [this] { return Describe(); });
}

ChallengeRecord& ChallengeRecord::Of(engine::Engine& engine) {
  return engine.System<ChallengeRecord>();
}

// Call it after the tries have been changed, since they are read here. Without a Main both counts
// stay 0.
void ChallengeRecord::Add(bool weekly, const std::string& outcome) {
  Press press{weekly, outcome};
  if (const Main* main = Main::instance.Get()) {
    press.dailyTries = main->playerData.dailyTries;
    press.weeklyTries = main->playerData.weeklyTries;
  }
  spdlog::info("{} challenge: {} (tries left: {} daily, {} weekly)", weekly ? "weekly" : "daily",
               outcome, press.dailyTries, press.weeklyTries);
  presses_.push_back(std::move(press));
}

// Without a Main the saved values become JSON null, which tells "unknown" from zero tries.
nlohmann::json ChallengeRecord::Describe() const {
  nlohmann::json out;
  const Main* main = Main::instance.Get();
  out["dailyTries"] = main != nullptr ? nlohmann::json(main->playerData.dailyTries) : nullptr;
  out["weeklyTries"] = main != nullptr ? nlohmann::json(main->playerData.weeklyTries) : nullptr;
  out["storedPlayfabDay"] =
      main != nullptr ? nlohmann::json(main->playerData.storedPlayfabDay) : nullptr;
  nlohmann::json presses = nlohmann::json::array();
  for (const Press& press : presses_) {
    presses.push_back({{"button", press.weekly ? "weekly" : "daily"},
                       {"outcome", press.outcome},
                       {"dailyTries", press.dailyTries},
                       {"weeklyTries", press.weeklyTries}});
  }
  out["presses"] = presses;
  return out;
}

}  // namespace handhold
