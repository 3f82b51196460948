// The simulation's id: replays name the simulation that recorded them, and a replay of another
// one is refused rather than verified wrongly. Give it a new value with every change that alters
// what a run does tick for tick (physics, spawning, the climber, input handling); the golden
// state hash test in tests/e2e fails when the hash moves and this stays.
#pragma once

#include <string_view>

namespace engine {

inline constexpr std::string_view kSimulationId = "handhold-sim-2026.12.25-1";

}  // namespace engine
