// PauseManager: reference-counted pausing of game time. Pausing sets the time scale to 0, which
// freezes everything that counts game time; real-time waits go on. Ordinary pauses (pause button,
// pop-ups, the end of a run) and critical ones (error pop-ups) are counted apart, and the game
// resumes at the scale it had before the first pause only when both counts are back to zero.
#pragma once

#include "engine/core/component.h"

namespace handhold {

class PauseManager : public engine::Component {
 public:
  // The game-time scale to restore on unpausing.
  float originalTimeScale = 1.0f;
  int pauseCount = 0;
  int criticalPauseCount = 0;

  void PauseGame(bool critical = false);
  // Unmatched calls leave the counts at 0, never below.
  void UnpauseGame(bool critical = false);
  // Drops every ordinary pause, and the critical ones too unless told to respect them.
  void HardUnpauseGame(bool ignoreCriticalPauses = true);
};

}  // namespace handhold
