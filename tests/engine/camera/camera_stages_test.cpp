/*
 * Checks the maths behind the camera stages without an engine: the noise curve, the damping
 * fraction and the offsets built from them. The tests pin down properties such as bounds,
 * continuity and independence of the step size instead of exact curve values, so the noise formula
 * can change as long as these hold.
 */
#include "engine/camera/camera_stages.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/smooth_noise.h"

namespace engine {
namespace {

TEST(SmoothNoiseTest, IsContinuousBoundedZeroOnTheLatticeAndDiffersPerChannel) {
  float previous = SmoothNoise(0.0f, 0);
  float largest = 0;
  float largestStep = 0;
  int channelDifferences = 0;
  // Steps of 0.001 up to x = 20 cross twenty lattice cells, finely enough for a jump to show up in
  // largestStep.
  for (int i = 1; i <= 20000; ++i) {
    const float x = i * 0.001f;
    const float v = SmoothNoise(x, 0);
    largest = std::max(largest, std::abs(v));
    largestStep = std::max(largestStep, std::abs(v - previous));
    previous = v;
    if (std::abs(v - SmoothNoise(x, 1)) > 0.05f) ++channelDifferences;
  }
  EXPECT_LE(largest, 1.2f);
  EXPECT_GT(largest, 0.3f) << "the curve actually moves";
  EXPECT_LT(largestStep, 0.02f) << "no jumps between neighbouring samples";
  EXPECT_GT(channelDifferences, 10000);
  for (float lattice : {0.0f, 1.0f, 7.0f, -3.0f, 1000.0f}) {
    EXPECT_FLOAT_EQ(SmoothNoise(lattice, 2), 0.0f);
  }
}

TEST(DampingTest, ClosesNinetyNinePercentInTheDampingTimeWhateverTheStep) {
  struct Case {
    float damping;
    float dt;
    float expected;
  };
  const Case single[] = {
      {0.0f, 1.0f / 60, 1.0f},  // no damping: locked on
      {0.0f, 0.0f, 1.0f},       // even while paused
      {1.0f, 0.0f, 0.0f},       // paused: nothing moves
      {1.0f, 1.0f, 0.99f},     {0.5f, 0.5f, 0.99f},
  };
  for (const Case& c : single) {
    EXPECT_NEAR(DampFraction(c.damping, c.dt), c.expected, 1e-5f)
        << "damping " << c.damping << " dt " << c.dt;
  }
  // One second in ticks of 1/60 or 1/30 leaves the same 1 % of the gap.
  FollowStage stage{.followOffset = {0, 0, -10}, .damping = {1, 1, 0}};
  // Each step closes the fraction 1 - 0.01^(1/steps) of what is left, so the remainders multiply
  // to 1 % after either loop: 100 units leave 1, hence 99. The undamped z sits on its offset
  // throughout.
  for (int steps : {60, 30}) {
    Vec3 p{0, 0, -10};
    for (int i = 0; i < steps; ++i) p = FollowStep(stage, p, {0, 100, 0}, 1.0f / steps);
    EXPECT_NEAR(p.y, 99.0f, 1e-2f) << steps << " steps";
    EXPECT_FLOAT_EQ(p.z, -10.0f);
  }
}

TEST(NoiseStageTest, GainsScaleTheShakeAndZeroGainIsStill) {
  NoiseStage stage;
  stage.profile = {.amplitude = {0.5f, 0.25f, 0}, .frequency = {3, 3, 0}};
  float largestX = 0, largestY = 0;
  for (int i = 0; i < 600; ++i) {
    // Set again on each pass because the half-gain comparison below leaves it at 1.5.
    stage.amplitudeGain = 3;
    const Vec3 v = NoiseOffset(stage, i / 60.0);
    largestX = std::max(largestX, std::abs(v.x));
    largestY = std::max(largestY, std::abs(v.y));
    EXPECT_EQ(v.z, 0.0f);
    stage.amplitudeGain = 1.5f;
    EXPECT_NEAR(NoiseOffset(stage, i / 60.0).x, v.x / 2, 1e-5f);
  }
  // The bound is amplitude times gain times the 1.2 limit of SmoothNoise: 0.5 * 3 * 1.2 = 1.8.
  EXPECT_LE(largestX, 0.5f * 3 * 1.2f);
  EXPECT_GT(largestX, 0.3f);
  EXPECT_LE(largestY, 0.25f * 3 * 1.2f);
  stage.amplitudeGain = 0;
  EXPECT_EQ(NoiseOffset(stage, 12.3), Vec3());
}

}  // namespace
}  // namespace engine
