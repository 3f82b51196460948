// LiveRegistry<T>: the live components of one kind (enabled, on an active object), kept up to date
// as they become live and stop being live, so the engine's per-tick and per-frame passes read a
// short list instead of searching the scene. It belongs to the engine (an EngineSystem made on
// first use); the base class T registers itself from Component::OnLiveChanged.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/engine_system.h"

namespace engine {

template <class T>
class LiveRegistry : public EngineSystem {
 public:
  explicit LiveRegistry(Engine&) {}

  static LiveRegistry& Of(Engine& engine) { return engine.System<LiveRegistry<T>>(); }
  // nullptr until the first T became live.
  static const LiveRegistry* Find(const Engine& engine) {
    return engine.FindSystem<LiveRegistry<T>>();
  }

  void Update(T& component, bool live) {
    if (live) {
      live_.push_back(&component);
    } else {
      std::erase(live_, &component);
    }
    ++changes_;
  }
  // In the order they became live. A component leaves before it is freed, so none dangles.
  const std::vector<T*>& Live() const { return live_; }
  // Counts every change, so a pass can tell when a list it derived is out of date.
  std::uint64_t Changes() const { return changes_; }

 private:
  std::vector<T*> live_;
  std::uint64_t changes_ = 0;
};

}  // namespace engine
