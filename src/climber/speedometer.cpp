/*
 * Turns the object's height into speeds over four windows. Three endless routines each wait out
 * their window and divide the height gained by its length, while Update measures the per-frame
 * speed and then eases four smoothed copies towards the raw ones. Awake has to run first, because
 * it gives each window its starting height and starts the routines. Each window keeps its own
 * previous height, so none disturbs another.
 */
#include "climber/speedometer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace handhold {

float SmoothTowards(float smoothed, float raw, float dt) {
  // The step grows with the gap but stays between 1 and 50 units per second, each second. With dt
  // 0.02, a gap of 10 moves 0.2, a gap of 0.3 still moves 0.02 and a gap of 100 moves 1.
  const float gap = raw - smoothed;
  if (gap == 0) return smoothed;
  const float step = std::clamp(std::fabs(gap), 1.0f, 50.0f) * dt;
  // Landing exactly on raw stops the value from swinging around it when the remaining gap is
  // smaller than one step.
  if (step >= std::fabs(gap)) return raw;
  return smoothed + (gap > 0 ? step : -step);
}

float Speedometer::Position() const {
  return GetTransform().Position().y;
}

void Speedometer::Awake() {
  const float y = Position();
  // Without this the first samples would measure from height 0: an object starting at 100 would
  // read 200 units per second after half a second.
  previousFramePos = previousHalfSecondPos = previousSecondPos = previousTwoSecondPos = y;
  StartRoutine(SampleHalfSecond());
  StartRoutine(SampleSecond());
  StartRoutine(SampleTwoSeconds());
}

engine::Routine Speedometer::SampleHalfSecond() {
  for (;;) {
    co_await engine::WaitSeconds{0.5f};
    const float y = Position();
    // Doubling is dividing by 0.5 s: a rise of 3 units reads as 6 units per second. The reading
    // then stands until the next sample.
    halfSecondSpeed = (y - previousHalfSecondPos) * 2;
    previousHalfSecondPos = y;
  }
}

engine::Routine Speedometer::SampleSecond() {
  for (;;) {
    co_await engine::WaitSeconds{1.0f};
    const float y = Position();
    secondSpeed = y - previousSecondPos;
    previousSecondPos = y;
  }
}

engine::Routine Speedometer::SampleTwoSeconds() {
  for (;;) {
    co_await engine::WaitSeconds{2.0f};
    const float y = Position();
    // Halving spreads the gain over two seconds: falling 8 units reads as -4 units per second.
    twoSecondSpeed = (y - previousTwoSecondPos) * 0.5f;
    previousTwoSecondPos = y;
  }
}

void Speedometer::Update() {
  const float dt = GetTime().DeltaTime();
  const float y = Position();
  // A paused frame has no time to divide by; the last reading stands.
  if (dt > 0) frameSpeed = (y - previousFramePos) / dt;
  // Moved on even when dt is 0, so a change of height during a pause is left out of the next
  // frame's speed.
  previousFramePos = y;
  // Runs after frameSpeed is refreshed, so the smoothed value follows this frame's reading. With
  // dt 0 the step is 0 and the four smoothed values hold still.
  smoothedFrameSpeed = SmoothTowards(smoothedFrameSpeed, frameSpeed, dt);
  smoothedHalfSecondSpeed = SmoothTowards(smoothedHalfSecondSpeed, halfSecondSpeed, dt);
  smoothedSecondSpeed = SmoothTowards(smoothedSecondSpeed, secondSpeed, dt);
  smoothedTwoSecondSpeed = SmoothTowards(smoothedTwoSecondSpeed, twoSecondSpeed, dt);
}

float Speedometer::GetSpeed(SpeedometerReadout speedType, bool smoothed) const {
  switch (speedType) {
    case SpeedometerReadout::Frame:
      return smoothed ? smoothedFrameSpeed : frameSpeed;
    case SpeedometerReadout::HalfSecond:
      return smoothed ? smoothedHalfSecondSpeed : halfSecondSpeed;
    case SpeedometerReadout::Second:
      return smoothed ? smoothedSecondSpeed : secondSpeed;
    case SpeedometerReadout::TwoSecond:
      return smoothed ? smoothedTwoSecondSpeed : twoSecondSpeed;
  }
  return 0;
}

void Speedometer::ResetSpeed() {
  frameSpeed = halfSecondSpeed = secondSpeed = twoSecondSpeed = 0;
  smoothedFrameSpeed = smoothedHalfSecondSpeed = smoothedSecondSpeed = smoothedTwoSecondSpeed = 0;
  const float y = Position();
  // Moving the window starts here keeps a jump made before the reset, such as being placed
  // elsewhere, out of the next samples.
  previousFramePos = previousHalfSecondPos = previousSecondPos = previousTwoSecondPos = y;
}

}  // namespace handhold
