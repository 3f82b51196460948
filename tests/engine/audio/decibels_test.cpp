/*
 * Checks the conversion between decibels and linear gain in both directions, above all at the
 * silence floor of -80 dB, where the gain drops to exactly zero.
 */
#include "engine/audio/decibels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(Decibels, ConvertToLinearGain) {
  struct Case {
    float decibels;
    float gain;
  };
  // -79.9 and -80 are a pair: 0.000101 against 0, ten times the tolerance apart. NaN has to come
  // out as silence.
  const Case cases[] = {
      {0.0f, 1.0f},    {-6.0f, 0.501187f}, {-20.0f, 0.1f},
      {-40.0f, 0.01f}, {6.0f, 1.995262f},  {-79.9f, 0.000101f},
      {-80.0f, 0.0f},  {-120.0f, 0.0f},    {std::numeric_limits<float>::quiet_NaN(), 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(DecibelsToGain(c.decibels), c.gain, 1e-5f) << c.decibels << " dB";
  }
}

TEST(Decibels, GainsConvertBackAndSilenceFloorsAtMinus80) {
  EXPECT_FLOAT_EQ(GainToDecibels(1.0f), 0.0f);
  EXPECT_NEAR(GainToDecibels(0.5f), -6.0206f, 1e-4f);
  EXPECT_FLOAT_EQ(GainToDecibels(0.0f), kSilenceDecibels);
  EXPECT_FLOAT_EQ(GainToDecibels(-1.0f), kSilenceDecibels);
  // This gain would be -180 dB by formula and is held at the floor. Levels below the floor cannot
  // survive a round trip, so the loop stays above it.
  EXPECT_FLOAT_EQ(GainToDecibels(1e-9f), kSilenceDecibels);
  for (float db : {-60.0f, -12.5f, -3.0f, 0.0f, 4.0f}) {
    EXPECT_NEAR(GainToDecibels(DecibelsToGain(db)), db, 1e-4f);
  }
}

}  // namespace
}  // namespace engine
