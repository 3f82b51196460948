// SimpleTimer: the one countdown behind every timed thing in the game (fling recharge, stamina
// ticks, spawn intervals, wind, powerups). It counts game time, or real time when asked, up to a
// duration, then raises TimerComplete and either stops or starts over from zero.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace handhold {

class SimpleTimer : public engine::Component {
 public:
  // Raised each time the count reaches the duration, after the timer's own state is updated, so
  // a listener may chain the next countdown.
  engine::Event<> TimerComplete;
  float Duration = 1.0f;
  bool Repeat = false;
  // Count real time, which runs on while the game is paused.
  bool usesUnscaledTime = false;
  float TimeCounted = 0.0f;
  bool bActive = false;
  // Multiplier on counted time until the next completion.
  float TimeDilation = 1.0f;

  // Sets the countdown up without starting or stopping it.
  void SetTimer(float NewDuration, bool bRepeats, bool unscaledTime = false);
  // Starts or resumes, keeping the time counted; refused while Duration is not above 0.
  void StartTimer();
  // Starts from zero, with a new duration unless NewDuration is 0; starts even at duration 0.
  void ResetTimer(float NewDuration = 0.0f);
  void PauseTimer();
  void StopTimer();
  // Lengthens the countdown; the remaining time grows by the same amount.
  void AddTime(float timeToAdd);
  void FastForward(float multiplierSpeed);
  // With the flag, keeps the same fraction done.
  void UpdateDuration(float NewDuration, bool maintainCurrentPercentrageOfProgress = false);

  // May be negative after UpdateDuration shortened a running timer, until its next frame.
  float GetTimeRemaining() const { return Duration - TimeCounted; }
  float GetTimeCounted() const { return TimeCounted; }
  // Fraction 0..1 still to go; 1 for a zero duration.
  float GetPercentTimeRemaining() const;
  bool IsTimerActive() const { return bActive; }

  // One frame of counting: adds deltaSeconds times the dilation and completes at most once.
  void Count(float deltaSeconds);

 protected:
  void Update() override;
};

}  // namespace handhold
