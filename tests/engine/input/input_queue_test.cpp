/*
 * Checks how queued touch and key events become per-tick state. Events sent between ticks are seen
 * after the next Step; when landing and lifting, or press and release, arrive together, the second
 * is held back a tick so that neither is missed.
 */
#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace engine::test {
namespace {

class InputQueueTest : public ::testing::Test {
 protected:
  TestEngine t;
  Input& in = t.GetInput();
};

TEST_F(InputQueueTest, TouchGoesThroughItsPhasesOneTickEach) {
  t.TouchDown(0, {100, 200});
  EXPECT_EQ(in.TouchCount(), 0);  // queued, not yet seen
  t.Step();
  ASSERT_EQ(in.TouchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(in.GetTouch(0).position, (Vec2{100, 200}));
  t.Step();
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
  t.TouchMove(0, {110, 190});
  t.TouchMove(0, {120, 150});
  t.Step();
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
  // {120, 150} minus {100, 200}, where the last tick left the finger.
  EXPECT_EQ(in.GetTouch(0).deltaPosition, (Vec2{20, -50}));  // both moves of the tick
  t.TouchUp(0, {120, 150});
  t.Step();
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
  t.Step();
  EXPECT_EQ(in.TouchCount(), 0);
}

TEST_F(InputQueueTest, TapWithinOneTickIsSeenLandingThenLifting) {
  t.TouchDown(3, {5, 5});
  t.TouchMove(3, {6, 6});
  t.TouchUp(3, {7, 7});
  // This tick shows only the landing; the move and the lift wait, so the next tick's delta is {7,
  // 7} minus {5, 5}.
  t.Step();
  ASSERT_EQ(in.TouchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(in.GetTouch(0).position, (Vec2{5, 5}));
  t.Step();
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(in.GetTouch(0).position, (Vec2{7, 7}));
  EXPECT_EQ(in.GetTouch(0).deltaPosition, (Vec2{2, 2}));
}

TEST_F(InputQueueTest, FingersAreListedInLandingOrderAndIndependent) {
  t.TouchDown(1, {1, 1});
  t.Step();
  t.TouchDown(0, {2, 2});
  t.TouchUp(1, {1, 1});  // finger 1 lifting does not hold back finger 0's landing
  t.Step();
  ASSERT_EQ(in.TouchCount(), 2);
  // Finger 1 landed first, so it comes first whatever its id.
  EXPECT_EQ(in.GetTouch(0).fingerId, 1);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(in.GetTouch(1).fingerId, 0);
  EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Began);
}

TEST_F(InputQueueTest, KeysArePressedHeldAndReleasedOnSeparateTicks) {
  // One call gives both the press and, a tick later, the release.
  t.PressKey(Key::Space);
  t.Step();
  EXPECT_TRUE(in.GetKeyDown(Key::Space));
  EXPECT_TRUE(in.GetKey(Key::Space));
  EXPECT_FALSE(in.GetKeyUp(Key::Space));
  t.Step();
  EXPECT_FALSE(in.GetKeyDown(Key::Space));
  EXPECT_FALSE(in.GetKey(Key::Space));
  EXPECT_TRUE(in.GetKeyUp(Key::Space));
  t.Step();
  EXPECT_FALSE(in.GetKeyUp(Key::Space));
  t.KeyDown(Key::Up);
  t.Step(5);
  EXPECT_TRUE(in.GetKey(Key::Up));
  // GetKeyDown is true only on the tick of the press, which was four ticks ago.
  EXPECT_FALSE(in.GetKeyDown(Key::Up));
}

}  // namespace
}  // namespace engine::test
