// EngineSystem: a service the engine owns and calls at fixed points of each tick (input, physics,
// later audio). Systems are created on first use through Engine::System<T>() and live until the
// engine is destroyed, after every object is gone.
#pragma once

namespace engine {

class StateHasher;

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // First thing in a tick, before any hook.
  virtual void BeginTick() {}
  // After each physics step's fixed updates, with the step's length in seconds.
  virtual void FixedStep(float dt) {}
  // Adds this system's part of the simulation state.
  virtual void HashState(StateHasher& hasher) const {}
};

}  // namespace engine
