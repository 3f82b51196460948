/*
 * Checks range mapping, line slopes and threshold comparison with small hand-computed inputs,
 * concentrating on equal bounds, level lines and exact limits.
 */
#include <gtest/gtest.h>

#include "core/simple_math.h"

namespace handhold {
namespace {

struct Point {
  float x, y, z;
};

TEST(SimpleMath, MapClampsAtBothEndsAndInterpolatesBetween) {
  struct Case {
    float newMin, newMax, curMin, curMax, value, expected;
  };
  // In the falling case, 1 lies a quarter of the way from 0 to 4, giving 2 + 0.25 * (-2 - 2) = 1.
  const Case cases[] = {
      {0, 1, 10, 20, 25, 1},     // above the range
      {0, 1, 10, 20, 5, 0},      // below the range
      {0, 1, 10, 20, 15, 0.5f},  // halfway
      {2, -2, 0, 4, 1, 1},       // a falling new range
      {3, 9, 5, 5, 5, 3},        // equal bounds: the lower clamp wins
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(SimpleMath::Map(c.newMin, c.newMax, c.curMin, c.curMax, c.value), c.expected)
        << c.value;
  }
}

TEST(SimpleMath, GradientIsZeroForALevelLineEvenAtTheSameX) {
  // Identical points would make the slope 0 / 0, so a zero rise has to be handled before dividing.
  EXPECT_EQ(SimpleMath::Gradient(Point{1, 2, 0}, Point{1, 2, 0}), 0.0f);
  EXPECT_EQ(SimpleMath::Gradient(Point{0, 2, 0}, Point{5, 2, 0}), 0.0f);
  EXPECT_FLOAT_EQ(SimpleMath::Gradient(Point{0, 0, 0}, Point{2, 1, 0}), 0.5f);
  // The slope is 0.5, so y at x = 4 is 1 + 4 * 0.5 = 3.
  EXPECT_FLOAT_EQ(SimpleMath::yPointAlongLine(4, Point{0, 1, 0}, Point{2, 2, 0}), 3.0f);
}

TEST(SimpleMath, FastApproximatelyIncludesTheThreshold) {
  EXPECT_TRUE(SimpleMath::FastApproximately(1.0f, 1.5f, 0.5f));
  EXPECT_TRUE(SimpleMath::FastApproximately(1.5f, 1.0f, 0.5f));
  EXPECT_FALSE(SimpleMath::FastApproximately(1.0f, 1.51f, 0.5f));
}

}  // namespace
}  // namespace handhold
