// ReplayRecorder: the input a run took, event by event in the tick it was taken, and what the run
// controller says of the run it started, from which the app writes the replay. Part of every run.
// A scene may mark where it began, so that its own replay can be cut out: the input from its
// first tick on, as a fresh process launched straight into the scene would play it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/replay.h"

namespace engine {

struct ReplayRunInfo {
  std::string mode;
  std::string runDate;
  float seed = 0;
  float mountainHeight = 0;
};

// Where a scene began: its first tick, the first event taken after its load, the physics clock's
// phase as that tick began, the screen, and the touches and keys already held (given again as
// presses on the scene's first tick).
struct ReplaySceneStart {
  std::string scene;
  uint64_t tick = 0;
  size_t firstEvent = 0;
  int64_t stepPhase = 0;
  PlayArea area;
  std::vector<ReplayEvent> held;
};

class ReplayRecorder {
 public:
  void Record(uint64_t tick, const InputEvent& event, PlayAreaPoint point) {
    events_.push_back({tick, event.kind, event.finger, point, event.key});
  }
  // A run started: the last one started is the one the header describes.
  void SetRun(ReplayRunInfo info);
  const ReplayRunInfo& Run() const { return run_; }
  const std::vector<ReplayEvent>& Events() const { return events_; }

  void StartScene(ReplaySceneStart start);
  bool HasScene() const { return scene_.has_value(); }
  // The marked scene's replay up to and including `endTick`, its ticks counted from 1 on the
  // scene's first: launched into the scene in the mode of its first run, with the last run
  // started in the header. The caller fills in the simulation, the start instant and --dev.
  // Empty when no scene was marked or no run started in it.
  std::optional<Replay> SceneReplay(uint64_t endTick) const;

 private:
  std::vector<ReplayEvent> events_;
  ReplayRunInfo run_;
  std::optional<ReplaySceneStart> scene_;
  std::optional<ReplayRunInfo> sceneFirstRun_;
};

}  // namespace engine
