// IRunHud: what the run controller asks of the heads-up display, which lives in a higher layer:
// the climber to read, the powerup pop-up and badge, and the end-of-run pop-up. The HUD
// implements it; the controller finds it on the component it was given.
#pragma once

#include "mountain/powerup_type.h"

namespace handhold {

class PlayerCharacter;
class PowerupTimer;

class IRunHud {
 public:
  virtual ~IRunHud() = default;
  virtual void SetPlayerCharacter(PlayerCharacter* player) = 0;
  // A run starts (the first, or a retry in the same scene): no badge of an ended powerup stays.
  virtual void NewRun() = 0;
  virtual void GameOver(bool mountainClimbed) = 0;
  virtual void ShowPowerupPopup(PowerupType pType) = 0;
  // A powerup's timer has started (not when time is added to a running one).
  virtual void ShowPowerupTimer(PowerupTimer& timer) = 0;
};

}  // namespace handhold
