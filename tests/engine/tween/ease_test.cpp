/*
 * Checks the easing curves as mathematical functions: exact end points, hand-computed values, the
 * symmetry between the In, Out and InOut forms, and which curves may leave the range 0 to 1 or
 * turn back. Two of the tests walk the shared list of curves, while the symmetry test has its own
 * table of families. Curve names matter too, because the shape test sorts curves by the text
 * EaseName returns.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// A new curve has to be added here by hand, or the end point and shape tests will pass without
// looking at it.
constexpr Ease kAll[] = {Ease::Linear,     Ease::InSine,     Ease::OutSine,    Ease::InOutSine,
                         Ease::InQuad,     Ease::OutQuad,    Ease::InOutQuad,  Ease::InCubic,
                         Ease::OutCubic,   Ease::InOutCubic, Ease::InQuart,    Ease::OutQuart,
                         Ease::InOutQuart, Ease::InQuint,    Ease::OutQuint,   Ease::InOutQuint,
                         Ease::InExpo,     Ease::OutExpo,    Ease::InOutExpo,  Ease::InCirc,
                         Ease::OutCirc,    Ease::InOutCirc,  Ease::InBack,     Ease::OutBack,
                         Ease::InOutBack,  Ease::InElastic,  Ease::OutElastic, Ease::InOutElastic,
                         Ease::InBounce,   Ease::OutBounce,  Ease::InOutBounce};

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
  for (Ease e : kAll) {
    // Compared exactly, not within a tolerance, so that a finished tween lands on its end value
    // without a rounding remainder.
    EXPECT_EQ(Evaluate(e, 0), 0.0f) << EaseName(e);
    EXPECT_EQ(Evaluate(e, 1), 1.0f) << EaseName(e);
    EXPECT_EQ(Evaluate(e, -0.5f), 0.0f) << EaseName(e) << " clamps below";
    EXPECT_EQ(Evaluate(e, 1.5f), 1.0f) << EaseName(e) << " clamps above";
  }
}

TEST(Ease, KnownValues) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // Worked values: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375. OutSine at 1/3 is the sine of 30
  // degrees, 0.5. OutExpo at 0.1 is 1 - 2^-1 = 0.5. OutBounce first touches 1 at 1 / 2.75.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},       {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::OutQuad, 0.25f, 0.4375f},  {Ease::InQuad, 0.5f, 0.25f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
      {Ease::InOutSine, 0.5f, 0.5f},    {Ease::OutSine, 1.0f / 3, 0.5f},
      {Ease::OutExpo, 0.1f, 0.5f},      {Ease::OutBounce, 1 / 2.75f, 1.0f},
      {Ease::InOutCubic, 0.5f, 0.5f},   {Ease::InOutBounce, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
  }
}

TEST(Ease, InIsOutTurnedAround) {
  // In(t) = 1 - Out(1 - t), and InOut is symmetric about the middle.
  const Ease pairs[][3] = {{Ease::InSine, Ease::OutSine, Ease::InOutSine},
                           {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
                           {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
                           {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
                           {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
                           {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
                           {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
                           {Ease::InBack, Ease::OutBack, Ease::InOutBack},
                           {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
                           {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce}};
  for (const auto& p : pairs) {
    // Samples at 0.05, 0.15 and so on stay clear of the end points, which have their own exact
    // test.
    for (float t = 0.05f; t < 1; t += 0.1f) {
      EXPECT_NEAR(Evaluate(p[0], t), 1 - Evaluate(p[1], 1 - t), 2e-5f) << EaseName(p[0]) << t;
      // Turning an InOut curve about its middle gives the same curve, so the values at t and 1 - t
      // add up to 1.
      EXPECT_NEAR(Evaluate(p[2], t), 1 - Evaluate(p[2], 1 - t), 2e-5f) << EaseName(p[2]) << t;
    }
  }
}

TEST(Ease, PlainCurvesNeverGoBackOnlyBackAndElasticOvershoot) {
  for (Ease e : kAll) {
    std::string name = EaseName(e);
    // Decided from the name, so renaming a curve can move it into the wrong group.
    bool overshoots =
        name.find("Back") != std::string::npos || name.find("Elastic") != std::string::npos;
    bool bounces = name.find("Bounce") != std::string::npos;
    float previous = 0;
    float lowest = 0;
    float highest = 0;
    bool monotonic = true;
    // Starts at 1 because previous already holds the value at 0.
    for (int i = 1; i <= 1000; ++i) {
      float v = Evaluate(e, i / 1000.0f);
      // The small allowance keeps float rounding on flat stretches from counting as a step back.
      monotonic = monotonic && v >= previous - 1e-6f;
      lowest = std::min(lowest, v);
      highest = std::max(highest, v);
      previous = v;
    }
    if (overshoots) {
      // One side is enough: InBack dips below 0, while OutBack rises above 1.
      EXPECT_TRUE(lowest < -0.01f || highest > 1.01f) << name;
    } else {
      EXPECT_GE(lowest, 0.0f) << name;
      EXPECT_LE(highest, 1.0f + 1e-6f) << name;
      // Bounce curves stay within the range but fall back between bounces, so they are excused
      // from this check alone.
      if (!bounces) {
        EXPECT_TRUE(monotonic) << name;
      }
    }
  }
}

}  // namespace
}  // namespace engine
