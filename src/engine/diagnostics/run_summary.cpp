/*
 * Builds the report by calling each registered provider once, keyed by section name.
 */
#include "engine/diagnostics/run_summary.h"

namespace engine {

nlohmann::json RunSummary::Collect() const {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [name, provider] : providers_) out[name] = provider();
  return out;
}

}  // namespace engine
