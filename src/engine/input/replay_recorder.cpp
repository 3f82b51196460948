/*
 * Keeps track of the latest run and the marked scene, and cuts that scene's events out as a replay
 * whose ticks start at 1.
 */
#include "engine/input/replay_recorder.h"

namespace engine {

void ReplayRecorder::SetRun(ReplayRunInfo info) {
  // Copied before info is moved from below; later runs in the same scene leave it alone.
  if (scene_ && !sceneFirstRun_) sceneFirstRun_ = info;
  run_ = std::move(info);
}

void ReplayRecorder::StartScene(ReplaySceneStart start) {
  scene_ = std::move(start);
  sceneFirstRun_.reset();
}

std::optional<Replay> ReplayRecorder::SceneReplay(uint64_t endTick) const {
  if (!scene_ || !sceneFirstRun_ || endTick < scene_->tick) return std::nullopt;
  // A scene starting at tick 120 gives a shift of 119: tick 125 becomes 6, and an endTick of 130
  // gives 11 ticks.
  const uint64_t shift = scene_->tick - 1;
  Replay replay;
  ReplayHeader& h = replay.header;
  h.scene = scene_->scene;
  h.launchMode = sceneFirstRun_->mode;
  h.mode = run_.mode;
  h.runDate = run_.runDate;
  h.seed = run_.seed;
  h.mountainHeight = run_.mountainHeight;
  h.screenWidth = scene_->area.width;
  h.screenHeight = scene_->area.height;
  h.ticks = endTick - shift;
  h.stepPhase = scene_->stepPhase;
  replay.events = scene_->held;
  for (ReplayEvent& e : replay.events) e.tick = 1;
  for (size_t i = scene_->firstEvent; i < events_.size() && events_[i].tick <= endTick; ++i) {
    ReplayEvent e = events_[i];
    e.tick -= shift;
    replay.events.push_back(e);
  }
  return replay;
}

}  // namespace engine
