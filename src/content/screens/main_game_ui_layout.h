// The in-run HUD as authored: its own canvas under the managed screens, a top panel with the
// health, stamina and fling bars on the left and the height (and, on a timed climb, the height to
// go and the time) on the right beside the pause button, the row of powerup badges under it, the
// pop-ups, the four speed readouts in a corner and the debug panel. Wires every field of the
// MainGameUI it returns.
#pragma once

#include "engine/core/template_registry.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace handhold {

class MainGameUI;

inline constexpr const char* kPowerupBadgeTemplate = "PowerupTimerWidget";

// The countdown badge's template, "PowerupTimerWidget".
engine::TemplateHandle RegisterPowerupBadge(engine::Engine& engine);

MainGameUI& BuildMainGameUI(engine::Scene& scene);

}  // namespace handhold
