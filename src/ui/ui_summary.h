// UiSummary: the run summary's "ui" section: the scene, the widget manager's current screen and
// history, the screens up, the pop-ups up and waiting, the darkener, the pauses, the time scale
// and every text label on screen. Screens built later add parts of their own with SetPart.
#pragma once

#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine_system.h"

namespace engine {
class Engine;
}

namespace handhold {

class UiSummary : public engine::EngineSystem {
 public:
  using Provider = std::function<nlohmann::json()>;

  explicit UiSummary(engine::Engine& engine);

  static UiSummary& Of(engine::Engine& engine);

  // Adds or replaces the part `name` of the section.
  void SetPart(const std::string& name, Provider provider) { parts_[name] = std::move(provider); }

  nlohmann::json Describe() const;

 private:
  engine::Engine& engine_;
  std::map<std::string, Provider> parts_;
};

// The texts on screen now, in drawing order: active, not faded out, inside the screen.
nlohmann::json VisibleLabels(const engine::Engine& engine);

}  // namespace handhold
