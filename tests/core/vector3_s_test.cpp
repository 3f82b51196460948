/*
 * Checks that Vector3S prints each component rounded to one decimal with grouped thousands, and
 * that AsNormalV3 returns the vector it was built from.
 */
#include <gtest/gtest.h>

#include "core/vector3_s.h"

namespace handhold {
namespace {

TEST(Vector3S, TextHasOneDecimalAndDigitGrouping) {
  EXPECT_EQ(Vector3S(1234.56f, 0, -2).ToString(), "{1,234.6,0.0,-2.0}");
  EXPECT_EQ(Vector3S(-1234567.0f, 999.96f, 100).ToString(), "{-1,234,567.0,1,000.0,100.0}");
  EXPECT_EQ(Vector3S(engine::Vec3{1, 2, 3}).AsNormalV3(), (engine::Vec3{1, 2, 3}));
}

}  // namespace
}  // namespace handhold
