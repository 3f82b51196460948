// PowerupTimer: the countdown of one kind of powerup. The run controller owns one per kind,
// restarts it when the powerup is picked up, lengthens it when the same kind is picked up again,
// and hears PowerupTimerComplete when the effect should end.
#pragma once

#include "core/simple_timer.h"
#include "engine/core/event.h"
#include "mountain/powerup_type.h"

namespace handhold {

class PowerupTimer : public SimpleTimer {
 public:
  PowerupType powerupType = PowerupType::StaminaRegen;
  // Raised with powerupType each time the countdown completes.
  engine::Event<PowerupType> PowerupTimerComplete;

 protected:
  void Awake() override;

 private:
  void TimerCompleted();
};

}  // namespace handhold
