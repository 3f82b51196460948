// RunSummary: the JSON report a run writes at exit (--summary). Subsystems add named sections as
// providers that are asked for their part only when the report is written, so a run that writes no
// summary pays nothing for it.
#pragma once

#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine_system.h"

namespace engine {

class Engine;

class RunSummary : public EngineSystem {
 public:
  using Provider = std::function<nlohmann::json()>;

  explicit RunSummary(Engine&) {}

  // Adds or replaces the section `name`.
  void SetSection(const std::string& name, Provider provider) {
    providers_[name] = std::move(provider);
  }
  void RemoveSection(const std::string& name) { providers_.erase(name); }

  // Every section, in name order.
  nlohmann::json Collect() const;

 private:
  std::map<std::string, Provider> providers_;
};

}  // namespace engine
