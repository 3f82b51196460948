// RunState: the run in progress as the pieces below the run controller see it. The climber reads
// whether the run is on and whether a gust blows, and ends the run when it dies or reaches the
// summit; the background reads the climbed height and the environment heights and raises the
// difficulty. The run controller (GameManager) is the one RunState of a game scene, so the
// climber and the scenery hold a Ref<RunState> and never include the mountain.
#pragma once

#include "engine/core/component.h"

namespace handhold {

class RunState : public engine::Component {
 public:
  static constexpr float kDefaultMountainHeight = 100;

  // Summit of the timed climb, set before the game scene is entered; infinite in the other modes
  // once the scene has started.
  static float mountainHeight;
  // Grows as the climber passes environments; back to 1 at every run start.
  static float difficultyLevel;

  // Where the environments change (a timed climb's fractions of its summit), and the height of
  // one repeating cycle of the endless climb.
  float iceLayerHeight = 40;
  float snowLayerHeight = 80;
  float infiniteTerrainCycleHeight = 50;
  // True while a gust blows; hand moves cost more.
  bool windBlowing = false;
  // True from the start of a run to its end; the climber freezes while it is false.
  bool gameActive = false;

  // Ends the run: the climber died (false) or reached the summit (true).
  virtual void GameOver(bool fixedHeightGameComplete = false) = 0;
  // The climber's height climbed in this run: 0 below the start, and without a climber.
  virtual float HeightClimbed() const = 0;
};

}  // namespace handhold
