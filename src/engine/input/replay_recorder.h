// ReplayRecorder: the input a run took, event by event in the tick it was taken, and what the run
// controller says of the run it started, from which the app writes the replay. Part of every run.
#pragma once

#include <cstdint>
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

class ReplayRecorder {
 public:
  void Record(uint64_t tick, const InputEvent& event, PlayAreaPoint point) {
    events_.push_back({tick, event.kind, event.finger, point, event.key});
  }
  // A run started: the last one started is the one the header describes.
  void SetRun(ReplayRunInfo info) { run_ = std::move(info); }
  const ReplayRunInfo& Run() const { return run_; }
  const std::vector<ReplayEvent>& Events() const { return events_; }

 private:
  std::vector<ReplayEvent> events_;
  ReplayRunInfo run_;
};

}  // namespace engine
