#include "core/simple_timer.h"

#include "engine/core/time.h"

namespace handhold {

void SimpleTimer::SetTimer(float NewDuration, bool bRepeats, bool unscaledTime) {
  TimeCounted = 0.0f;
  Duration = NewDuration;
  Repeat = bRepeats;
  usesUnscaledTime = unscaledTime;
}

void SimpleTimer::StartTimer() {
  if (Duration > 0.0f) bActive = true;
}

void SimpleTimer::ResetTimer(float NewDuration) {
  TimeCounted = 0.0f;
  if (NewDuration != 0.0f) Duration = NewDuration;
  bActive = true;
}

void SimpleTimer::PauseTimer() {
  bActive = false;
}

void SimpleTimer::StopTimer() {
  bActive = false;
  TimeCounted = 0.0f;
}

void SimpleTimer::AddTime(float timeToAdd) {
  Duration += timeToAdd;
}

void SimpleTimer::FastForward(float multiplierSpeed) {
  TimeDilation = multiplierSpeed;
}

void SimpleTimer::UpdateDuration(float NewDuration, bool maintainCurrentPercentrageOfProgress) {
  // A zero-length countdown has no fraction done to keep; dividing by it would leave a NaN count
  // that never compares again.
  if (maintainCurrentPercentrageOfProgress) {
    TimeCounted = Duration == 0.0f ? 0.0f : TimeCounted / Duration * NewDuration;
  }
  Duration = NewDuration;
}

float SimpleTimer::GetPercentTimeRemaining() const {
  if (Duration == 0.0f) return 1.0f;
  return (Duration - TimeCounted) / Duration;
}

void SimpleTimer::Count(float deltaSeconds) {
  if (!bActive) return;
  TimeCounted += deltaSeconds * TimeDilation;
  if (TimeCounted < Duration) return;
  TimeDilation = 1.0f;
  // The overshoot is dropped: a repeating timer always starts its next round from zero.
  if (Repeat) {
    TimeCounted = 0.0f;
  } else {
    bActive = false;
  }
  TimerComplete.Raise();
}

void SimpleTimer::Update() {
  const engine::Time& time = GetTime();
  Count(usesUnscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime());
}

}  // namespace handhold
