// Speed readings over the four windows and their smoothing.
#include <cmath>

#include <gtest/gtest.h>
#include "climber/speedometer.h"

#include "support/test_engine.h"

namespace handhold::test {
namespace {

// Each test gets its own engine with one Speedometer on an object that moves only through RiseBy.
// A tick is a sixtieth of a second, so 30 ticks fill the half-second window. The engine holds the
// component; `meter` only points at it.
class Speed : public ::testing::Test {
 protected:
  void SetUp() override { meter = &t.Add<Speedometer>("Climber"); }
  void RiseBy(float dy) {
    engine::Transform& tr = meter->GetTransform();
    tr.SetPosition(tr.Position() + engine::Vec3{0, dy, 0});
  }
  engine::test::TestEngine t;
  Speedometer* meter = nullptr;
};

// The rise is 30 * 0.1 = 3 units in half a second, hence 6 per second. A quarter second later the
// window in progress has not closed, so the old reading stands; once it closes without any rise,
// the reading is exactly 0. By the last check two seconds have passed since the start, and 3 / 2
// gives 1.5.
TEST_F(Speed, AHalfSecondRiseReadsForOneWindowThenGoesBackToZero) {
  // 3 units over the first half second, in equal steps, then still.
  for (int i = 0; i < 30; ++i) {
    RiseBy(0.1f);
    t.Step();
  }
  EXPECT_NEAR(meter->GetSpeed(SpeedometerReadout::HalfSecond, false), 6, 1e-3f);
  t.StepSeconds(0.25);
  EXPECT_NEAR(meter->GetSpeed(SpeedometerReadout::HalfSecond, false), 6, 1e-3f);
  t.StepSeconds(0.25);
  EXPECT_EQ(meter->GetSpeed(SpeedometerReadout::HalfSecond, false), 0);
  // The longer windows average the same rise over their own length.
  t.StepSeconds(1.0);
  EXPECT_NEAR(meter->GetSpeed(SpeedometerReadout::TwoSecond, false), 1.5f, 1e-3f);
}

// The 120 ticks last two seconds, just enough for the longest window to close once. A value
// outside the enum reads 0.
TEST_F(Speed, EachWindowReadsTheRiseOverItsLength) {
  // A steady 2 units per second.
  for (int i = 0; i < 120; ++i) {
    RiseBy(2.0f / 60);
    t.Step();
  }
  for (auto window : {SpeedometerReadout::Frame, SpeedometerReadout::HalfSecond,
                      SpeedometerReadout::Second, SpeedometerReadout::TwoSecond}) {
    EXPECT_NEAR(meter->GetSpeed(window, false), 2, 1e-2f) << static_cast<int>(window);
  }
  EXPECT_EQ(meter->GetSpeed(static_cast<SpeedometerReadout>(9), false), 0);
}

TEST(SmoothTowardsTest, GapsShrinkInProportionBetweenOneAndFifty) {
  struct Case {
    float smoothed, raw, dt, expected;
  };
  const Case cases[] = {
      {0, 40, 0.1f, 4},         // 40 * 0.1
      {0, 100, 0.1f, 5},        // capped at 50 per second
      {0, 0.5f, 0.1f, 0.1f},    // small gaps close at 1 per second
      {0, 0.05f, 0.1f, 0.05f},  // never past the raw reading
      {10, -30, 0.1f, 6},      {3, 3, 0.1f, 3},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(SmoothTowards(c.smoothed, c.raw, c.dt), c.expected)
        << c.smoothed << " -> " << c.raw;
  }
}

// The gap shrinks as 40 * exp(-t) until it is 1, after ln 40 = 3.69 seconds, then closes at 1 per
// second, which adds one more: about 4.69. The checks at 4.5 and 4.8 seconds lie on either side of
// that.
TEST_F(Speed, TheSmoothedReadingReachesAJumpAfterAboutFourPointSevenSeconds) {
  meter->halfSecondSpeed = 40;
  meter->StopAllRoutines();  // hold the raw reading where it is
  t.StepSeconds(1);
  EXPECT_NEAR(meter->smoothedHalfSecondSpeed, 40 - 40 * std::exp(-1.0f), 0.3f);
  t.StepSeconds(3.5);
  EXPECT_LT(meter->smoothedHalfSecondSpeed, 40);
  t.StepSeconds(0.3);
  EXPECT_EQ(meter->GetSpeed(SpeedometerReadout::HalfSecond, true), 40);
}

TEST_F(Speed, ResetZeroesEveryReadingUntilTheNextSamples) {
  for (int i = 0; i < 90; ++i) {
    RiseBy(0.2f);
    t.Step();
  }
  meter->ResetSpeed();
  for (auto window : {SpeedometerReadout::Frame, SpeedometerReadout::HalfSecond,
                      SpeedometerReadout::Second, SpeedometerReadout::TwoSecond}) {
    EXPECT_EQ(meter->GetSpeed(window, false), 0);
    EXPECT_EQ(meter->GetSpeed(window, true), 0);
  }
  t.Step();
  EXPECT_EQ(meter->frameSpeed, 0);
}

// At time scale zero a frame has no length, so dividing the second rise by it would give infinity,
// and the still frames after it 0 / 0. The frame reading must keep its last value instead.
TEST_F(Speed, PausingNeverMakesANumberless) {
  RiseBy(1);
  t.Step();
  const float before = meter->frameSpeed;
  t.GetEngine().GetTime().SetTimeScale(0);
  RiseBy(1);
  t.Step(90);
  EXPECT_EQ(meter->frameSpeed, before);
  for (auto window : {SpeedometerReadout::Frame, SpeedometerReadout::HalfSecond,
                      SpeedometerReadout::Second, SpeedometerReadout::TwoSecond}) {
    EXPECT_FALSE(std::isnan(meter->GetSpeed(window, true)));
    EXPECT_FALSE(std::isnan(meter->GetSpeed(window, false)));
  }
}

}  // namespace
}  // namespace handhold::test
