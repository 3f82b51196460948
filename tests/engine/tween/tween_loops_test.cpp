#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/tween_fixture.h"

namespace engine {
namespace {

TEST_F(TweenTest, RestartLoopsJumpBackToTheStart) {
  auto tween = ToValue(8, 1);
  tween->SetEase(Ease::Linear).SetLoops(3, LoopType::Restart);
  int steps = 0;
  int completions = 0;
  tween->OnStepComplete([&] { ++steps; });
  tween->OnComplete([&] { ++completions; });
  struct Check {
    float after;
    float expected;
    int steps;
  };
  for (Check c : {Check{0.5f, 4, 0}, Check{0.75f, 2, 1}, Check{1.0f, 2, 2}, Check{0.75f, 8, 3}}) {
    Run(c.after);
    EXPECT_FLOAT_EQ(value, c.expected) << "at " << tween->Elapsed();
    EXPECT_EQ(steps, c.steps);
  }
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, YoyoLoopsGoThereAndBackWithTheEaseMirrored) {
  auto tween = ToValue(1, 0.5f);
  tween->SetLoops(2, LoopType::Yoyo);  // default out-quadratic
  std::vector<float> seen;
  for (int tick = 0; tick < 8; ++tick) {
    tweens.Update(0.125f, 0.125f);
    seen.push_back(value);
  }
  // Forward: OutQuad at 1/4, 2/4, 3/4, 1; backward: the same values in reverse.
  std::vector<float> expected{0.4375f, 0.75f, 0.9375f, 1, 0.9375f, 0.75f, 0.4375f, 0};
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_FLOAT_EQ(seen[i], expected[i]) << "tick " << i;
  EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, EndlessYoyoSequenceRestsTwiceAsLongAtTheFarEnd) {
  // A bouncing element: move there in 1 s, then hold, looping forward and backward forever.
  auto bounce = tweens.CreateSequence();
  auto move = ToValue(20, 1);
  move->SetEase(Ease::Linear);
  bounce->Append(move).AppendInterval(0.125f);
  bounce->SetLoops(Tween::kInfiniteLoops, LoopType::Yoyo).SetUnscaled();
  const float step = 1.0f / 64;
  int ticksAtFarEnd = 0;
  int ticksAtStart = 0;
  for (int tick = 0; tick < 64 * 2.25 * 5; ++tick) {  // five round trips of 2.25 s
    tweens.Update(0, step);
    if (value == 20) ++ticksAtFarEnd;
    if (value == 0) ++ticksAtStart;
  }
  EXPECT_TRUE(bounce->IsActive());
  EXPECT_EQ(bounce->CompletedLoops(), 10);
  // Per trip 0.25 s at the far end (16 steps, both ends counted: 17 ticks); at the start it
  // turns at once (the one tick that lands there).
  EXPECT_EQ(ticksAtFarEnd, 5 * 17);
  EXPECT_EQ(ticksAtStart, 5);
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
  auto tween = ToValue(1, 0.25f);
  tween->SetLoops(Tween::kInfiniteLoops);
  int completions = 0;
  tween->OnComplete([&] { ++completions; });
  Run(10);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(tween->IsPlaying());
  EXPECT_EQ(tween->CompletedLoops(), 40);
  EXPECT_TRUE(std::isinf(tween->FullDuration()));
}

}  // namespace
}  // namespace engine
