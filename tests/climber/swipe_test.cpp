// Swipe recognition: length, time, bearings, diagonals, and which record a lift is tested against.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>
#include "climber/swipe_input_manager.h"

#include "support/test_engine.h"

namespace handhold::test {
namespace {

struct SwipeSeen {
  int finger;
  SwipeDirection direction;
  engine::Vec2 start;
};

// Every Swiped event lands in `seen` in the order it was raised, so tests can check both how many
// swipes came and which came first.
class Swipes : public ::testing::Test {
 protected:
  void SetUp() override {
    swipes = &t.Add<SwipeInputManager>("Controls");
    swipes->Swiped.Subscribe([this](int f, SwipeDirection d, engine::Vec2 s) {
      seen.push_back({f, d, s});
    });
  }
  // A stroke from `from` by `by` pixels, lifted `ticks` ticks after it landed.
  void Stroke(int finger, engine::Vec2 from, engine::Vec2 by, int ticks) {
    t.TouchDown(finger, from);
    t.Step();
    t.TouchMove(finger, from + by * 0.5f);
    t.Step(ticks - 1);
    t.TouchUp(finger, from + by);
    t.Step();
  }
  // Bearings run clockwise from straight up, with y upwards, so sine gives x and cosine gives y:
  // 90 degrees points right and 180 down.
  static engine::Vec2 AtBearing(float degrees, float length) {
    const float r = degrees * std::numbers::pi_v<float> / 180;
    return {length * std::sin(r), length * std::cos(r)};
  }

  engine::test::TestEngine t;
  SwipeInputManager* swipes = nullptr;
  std::vector<SwipeSeen> seen;
};

TEST_F(Swipes, TheShortestStrokeIsATenthOfTheShorterSide) {
  EXPECT_FLOAT_EQ(swipes->minDistanceForSwipe, 108);  // 1080 x 1920
}

// The shortest swipe is 108 pixels, so 0.05 of the side (54 pixels) fails and 0.11 (118.8) just
// passes. At 0.2 (216 pixels) only time decides: 59 ticks is 0.98 seconds and passes, 72 is too
// slow.
TEST_F(Swipes, LengthAndTimeDecide) {
  const float side = 1080;
  struct Case {
    float length;  // fraction of the shorter side, straight down
    int ticks;
    bool swipe;
  };
  const Case cases[] = {
      {0.2f, 18, true},   // 0.3 s
      {0.2f, 72, false},  // 1.2 s
      {0.2f, 59, true},   // just inside the longest stroke time
      {0.05f, 18, false}, {0.11f, 6, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " in " << c.ticks << " ticks");
    seen.clear();
    const engine::Vec2 from{500, 1500};
    Stroke(3, from, {0, -c.length * side}, c.ticks);
    ASSERT_EQ(seen.size(), c.swipe ? 1u : 0u);
    if (c.swipe) {
      EXPECT_EQ(seen[0].finger, 3);
      EXPECT_EQ(seen[0].direction, SwipeDirection::Down);
      EXPECT_EQ(seen[0].start, from);  // where it began, not where it ended
    }
    // The record must go after a lift whether or not the stroke counted as a swipe.
    EXPECT_TRUE(swipes->currentTrackedTouches.empty());
  }
}

// Directions are separate sectors with gaps between them, and a bearing in a gap gives no
// direction. Turning diagonals off does not widen the four main sectors: 40 degrees becomes
// nothing, not up. Up spans the wrap, so 350 and 10 must both match.
TEST_F(Swipes, BearingsPickTheDirection) {
  using D = SwipeDirection;
  struct Case {
    float bearing;
    std::optional<D> withDiagonals;
    std::optional<D> withoutDiagonals;
  };
  const Case cases[] = {
      {0, D::Up, D::Up},
      {10, D::Up, D::Up},
      {350, D::Up, D::Up},
      {20, std::nullopt, std::nullopt},  // between up and up-right
      {40, D::UpRight, std::nullopt},
      {45, D::UpRight, std::nullopt},
      {80, D::Right, D::Right},
      {105, std::nullopt, std::nullopt},
      {135, D::DownRight, std::nullopt},
      {170, D::Down, D::Down},
      {190, D::Down, D::Down},
      {215, D::DownLeft, std::nullopt},
      {270, D::Left, D::Left},
      {250, std::nullopt, std::nullopt},
      {325, D::UpLeft, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bearing);
    const SwipeStruct start{1, {540, 960}, 0};
    // 300 pixels in 0.2 seconds passes the length and time tests, so only the bearing can decide
    // the result.
    const SwipeStruct end{1, start.location + AtBearing(c.bearing, 300), 0.2f};
    // Straight up is reported as 360, not 0.
    EXPECT_NEAR(SwipeInputManager::Bearing(end.location - start.location),
                c.bearing == 0 ? 360 : c.bearing, 1e-3f);
    swipes->allowDiagonals = true;
    EXPECT_EQ(swipes->TestSwipe(start, end), c.withDiagonals);
    swipes->allowDiagonals = false;
    EXPECT_EQ(swipes->TestSwipe(start, end), c.withoutDiagonals);
  }
}

// The finger that landed second lifts first, so events follow the order of lifts. The starts are
// chosen so that a mix-up shows: finger 0 ends at x 500, which is right of its own start at 100
// but left of finger 1's at 900.
TEST_F(Swipes, EachFingerIsTestedAgainstItsOwnLanding) {
  // Two fingers at once: one strokes right, the other up, each from its own start.
  t.TouchDown(0, {100, 300});
  t.TouchDown(1, {900, 300});
  t.Step();
  t.TouchUp(1, {900, 700});
  t.Step(5);
  t.TouchUp(0, {500, 300});
  t.Step();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].finger, 1);
  EXPECT_EQ(seen[0].direction, SwipeDirection::Up);
  EXPECT_EQ(seen[0].start, (engine::Vec2{900, 300}));
  EXPECT_EQ(seen[1].finger, 0);
  EXPECT_EQ(seen[1].direction, SwipeDirection::Right);
}

TEST_F(Swipes, ALiftWithoutALandingIsIgnored) {
  // The finger landed before the manager was watching.
  t.TouchDown(4, {100, 100});
  t.Step();
  // Dropping the record stands in for the missed landing. The lift is 800 pixels up, long enough
  // to count if a start were still known.
  swipes->currentTrackedTouches.clear();
  t.TouchUp(4, {100, 900});
  t.Step();
  EXPECT_TRUE(seen.empty());
}

// A record left by the cancel would date the landing over two seconds before the later lift, past
// the longest stroke time, and the quick second stroke would be lost.
TEST_F(Swipes, ACancelledTouchIsNeverASwipeAndLeavesNoRecordBehind) {
  t.TouchDown(2, {100, 100});
  t.Step();
  t.GetInput().Queue(engine::InputEvent::TouchCancel(2));
  t.Step();
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(swipes->currentTrackedTouches.empty());
  // Much later the same finger id strokes quickly: judged on its own landing, not the old one.
  t.Step(120);
  Stroke(2, {100, 100}, {0, 400}, 10);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].direction, SwipeDirection::Up);
}

// Scale zero stops game time but not the ticks, and touches must still be followed from landing to
// lift.
TEST_F(Swipes, SwipesAreSeenWhileTheGameIsPaused) {
  t.GetEngine().GetTime().SetTimeScale(0);
  Stroke(0, {500, 500}, {-400, 0}, 12);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].direction, SwipeDirection::Left);
}

TEST(SwipeStructTest, RecordsAreEqualByFingerAndHashByPlaceAndTime) {
  const SwipeStruct a{1, {10, 20}, 0.5f};
  const SwipeStruct b{1, {300, 40}, 2.0f};
  const SwipeStruct c{2, {10, 20}, 0.5f};
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_EQ(std::hash<SwipeStruct>{}(a), std::hash<SwipeStruct>{}(c));
  EXPECT_NE(std::hash<SwipeStruct>{}(a), std::hash<SwipeStruct>{}(b));
}

}  // namespace
}  // namespace handhold::test
