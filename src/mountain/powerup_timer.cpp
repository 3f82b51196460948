/*
 * Turns the base timer's plain completion event into one that carries the powerup's kind.
 */
#include "mountain/powerup_timer.h"

namespace handhold {

void PowerupTimer::Awake() {
  TimerComplete.Subscribe(this, &PowerupTimer::TimerCompleted);
}

void PowerupTimer::TimerCompleted() {
  PowerupTimerComplete.Raise(powerupType);
}

}  // namespace handhold
