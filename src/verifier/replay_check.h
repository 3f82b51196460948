// ReplayCheck: one climb re-run from its replay, headless with no renderer and no sound, the way
// the app starts a run, to see whether it earns the score claimed for it. The replay must be of
// one "GameScene" of this simulation, with no developer aids, its runs of the claim's mode and
// its last run of the claim's day; the replay's input is then played from the scene's first tick
// to its last, and the last run's score (GameManager::FinishedRunScore) is the verdict. The
// climber's path in that last run comes back with it (ClimbTrack), for the day's ghost.
//
// The game's class-wide references allow one run at a time in a process: CheckReplay resets them
// before and after, so one process checks any number of replays, one after another.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "backend/service/replay_verifier.h"

namespace engine {
class Engine;
}

namespace handhold {

struct ReplayCheckOptions {
  // A folder of this process's own: the run's data directory and the art's cache go there.
  std::filesystem::path workDirectory;
  // The screen the run is simulated at; 0 for the replay's own.
  int width = 0;
  int height = 0;
  // Shown the engine after the replay's last tick (tests compare it with the recorded run's).
  std::function<void(engine::Engine&)> atEnd;
};

backend::ReplayCheck CheckReplay(const backend::ReplayClaim& claim,
                                 const ReplayCheckOptions& options);

}  // namespace handhold
