// Speedometer: how fast its object (the climber) rises or falls, in units per second, over the
// last frame, half second, second and two seconds, each also smoothed towards its raw value. The
// slippery terrain reads the smoothed half-second speed and the HUD shows all four.
#pragma once

#include "climber/speedometer_readout.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace handhold {

class Speedometer : public engine::Component {
 public:
  float frameSpeed = 0;
  float halfSecondSpeed = 0;
  float secondSpeed = 0;
  float twoSecondSpeed = 0;
  float smoothedFrameSpeed = 0;
  float smoothedHalfSecondSpeed = 0;
  float smoothedSecondSpeed = 0;
  float smoothedTwoSecondSpeed = 0;
  float previousFramePos = 0;
  float previousHalfSecondPos = 0;
  float previousSecondPos = 0;
  float previousTwoSecondPos = 0;

  // The raw or smoothed reading of one window; 0 for a value outside SpeedometerReadout.
  float GetSpeed(SpeedometerReadout speedType, bool smoothed) const;
  // Every reading to 0 and every window to start here; the sampling periods run on.
  void ResetSpeed();

 protected:
  void Awake() override;
  void Update() override;

 private:
  float Position() const;
  engine::Routine SampleHalfSecond();
  engine::Routine SampleSecond();
  engine::Routine SampleTwoSeconds();
};

// Moves smoothed towards raw by at most clamp(|raw - smoothed|, 1, 50) * dt, never past it.
float SmoothTowards(float smoothed, float raw, float dt);

}  // namespace handhold
