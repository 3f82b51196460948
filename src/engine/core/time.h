// Time: the clock every component reads. The game advances in ticks of 1/60 s and physics in
// steps of 0.02 s. Both clocks count integer units of 1/3,000,000 s (a tick is 50,000 units, a
// step 60,000), so waits and the interleaving of steps and ticks are exact and never depend on
// the machine. Scaled time follows the time scale (0 pauses); unscaled time advances one tick per
// tick whatever the scale, so real-time waits replay the same way.
#pragma once

#include <cstdint>

namespace engine {

class Time {
 public:
  static constexpr int64_t kUnitsPerSecond = 3'000'000;
  static constexpr int64_t kUnitsPerTick = kUnitsPerSecond / 60;
  static constexpr int64_t kUnitsPerFixedStep = kUnitsPerSecond / 50;
  static constexpr float kTickSeconds = 1.0f / 60.0f;
  static constexpr float kFixedStepSeconds = 0.02f;
  static constexpr float kMaxTimeScale = 100.0f;

  // Scaled seconds of this tick; inside a fixed update, the fixed step (0 while paused).
  float DeltaTime() const { return inFixedStep_ ? FixedDeltaTime() : deltaTime_; }
  // Seconds of this tick whatever the time scale.
  float UnscaledDeltaTime() const { return kTickSeconds; }
  float FixedDeltaTime() const { return kFixedStepSeconds; }
  float TimeScale() const { return timeScale_; }
  // Takes effect from the next tick; clamped to 0..100.
  void SetTimeScale(float scale);

  // Scaled seconds since the engine started.
  double TimeSinceStart() const { return static_cast<double>(scaledUnits_) / kUnitsPerSecond; }
  double UnscaledTimeSinceStart() const {
    return static_cast<double>(unscaledUnits_) / kUnitsPerSecond;
  }
  // Ticks begun so far: 1 during the first tick, 0 before it. Input scripts number ticks the same
  // way.
  uint64_t TickCount() const { return tickCount_; }
  uint64_t FixedStepCount() const { return fixedStepCount_; }
  bool InFixedStep() const { return inFixedStep_; }

  // What the app's frame loop aims for; the simulation itself always ticks at 60 Hz.
  int FrameRateTarget() const { return frameRateTarget_; }
  void SetFrameRateTarget(int framesPerSecond) { frameRateTarget_ = framesPerSecond; }

  int64_t ScaledUnits() const { return scaledUnits_; }
  int64_t UnscaledUnits() const { return unscaledUnits_; }
  static int64_t SecondsToUnits(double seconds);
  // The scaled time owed to physics when this tick began, before its steps were taken: with the
  // time scale, all that decides which ticks take a step. A replay starting mid-process carries it.
  int64_t StepPhaseAtTickStart() const { return stepPhaseAtTickStart_; }
  // Gives the next tick that phase (clamped to less than one step): how a fresh engine replays a
  // recording that began at a later tick of another.
  void SetStepPhase(int64_t units) {
    fixedAccumulator_ =
        units < 0 ? 0 : (units >= kUnitsPerFixedStep ? kUnitsPerFixedStep - 1 : units);
  }

 private:
  friend class Engine;
  // Starts the next tick and returns how many fixed steps it owes.
  int BeginTick();
  void SetInFixedStep(bool inside) { inFixedStep_ = inside; }
  void CountFixedStep() { ++fixedStepCount_; }

  float timeScale_ = 1.0f;
  float deltaTime_ = 0;
  int64_t scaledUnits_ = 0;
  int64_t unscaledUnits_ = 0;
  int64_t fixedAccumulator_ = 0;
  int64_t stepPhaseAtTickStart_ = 0;
  uint64_t tickCount_ = 0;
  uint64_t fixedStepCount_ = 0;
  bool inFixedStep_ = false;
  int frameRateTarget_ = 60;
};

}  // namespace engine
