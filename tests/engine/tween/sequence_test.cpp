/*
 * Runs sequences of tweens and callbacks through simulated time and checks the values, events and
 * lifetime at chosen moments. Steps are placed on a timeline by appending, joining or inserting;
 * the sequence then drives them as a unit, forwards, backwards, in loops or by jumping. The tests
 * write to two floats, value and other, and log callbacks in events, so overlapping steps can be
 * told apart. Most durations are binary fractions, which keeps the sums of time exact.
 */
#include "engine/tween/sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log_capture.h"
#include "engine/tween/tween_fixture.h"

namespace engine {
namespace {

class SequenceTest : public TweenTest {
 protected:
  // The lambdas capture this, so the tween reads and writes the fixture's own member whatever a
  // test names its locals.
  std::shared_ptr<ValueTween<float>> ToOther(float end, float duration) {
    return tweens.To<float>([this] { return other; }, [this](const float& v) { other = v; }, end,
                            duration);
  }
  float other = 0;
  std::vector<std::string> events;
};

TEST_F(SequenceTest, FlingSpeedCurveRisesFallsAndHoldsAndIsReusable) {
  // Two segments with the default ease, created paused, kept and replayed for every fling.
  auto curve = tweens.CreateSequence();
  curve->Append(ToValue(40, 0.5f)).Append(ToValue(-50, 2));
  // Without this the sequence would die on its first completion and could not be restarted for the
  // second fling.
  curve->SetAutoKill(false).Pause();
  Run(1);
  EXPECT_EQ(value, 0) << "paused until the first fling";

  // The second round begins with value at -50, so it also proves that Restart brings back the
  // first start value.
  for (int fling = 0; fling < 2; ++fling) {
    curve->Restart();
    EXPECT_EQ(value, 0);
    Run(0.25f);
    // Halfway through a segment the default ease has covered three quarters of it: 40 * 0.75 = 30.
    // The same factor gives 40 - 67.5 = -27.5 in the second segment.
    EXPECT_FLOAT_EQ(value, 30);
    Run(0.25f);
    EXPECT_EQ(value, 40);
    Run(1);
    EXPECT_FLOAT_EQ(value, 40 - 90 * 0.75f);
    Run(1);
    EXPECT_EQ(value, -50);
    Run(3);
    EXPECT_EQ(value, -50) << "holds the last value";
    EXPECT_TRUE(curve->IsComplete());
    EXPECT_TRUE(curve->IsActive());
  }
}

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsPlaceTheSteps) {
  auto seq = tweens.CreateSequence();
  auto a = ToValue(1, 0.5f);
  auto b = ToOther(2, 0.25f);
  a->SetEase(Ease::Linear);
  b->SetEase(Ease::Linear);
  // Join starts b together with a: a runs from 0.25 to 0.75, b from 0.25 to 0.5, and the appended
  // callback sits at 0.75.
  seq->AppendInterval(0.25f).Append(a).Join(b).AppendCallback([&] { events.push_back("end"); });
  // An inserted time counts from the start of the sequence, not from the last step, and does not
  // lengthen it here.
  seq->InsertCallback(0.5f, [&] { events.push_back("half"); });
  EXPECT_FLOAT_EQ(seq->Duration(), 0.75f);
  Run(0.25f);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(other, 0);
  Run(0.125f);
  // 0.125 s after both began, a is a quarter done and b is half done.
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_FLOAT_EQ(other, 1);
  Run(0.125f);
  EXPECT_EQ(other, 2);
  EXPECT_EQ(events, std::vector<std::string>{"half"});
  Run(0.25f);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"half", "end"}));
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, InsertPlacesATweenAtAnAbsoluteTime) {
  auto seq = tweens.CreateSequence();
  auto late = ToValue(1, 0.25f);
  late->SetEase(Ease::Linear);
  // The tween covers 0.5 to 0.75, inside the one-second interval, so the duration stays 1. At
  // 0.625 it is halfway.
  seq->AppendInterval(1).Insert(0.5f, late);
  Run(0.625f);
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_FLOAT_EQ(seq->Duration(), 1);
}

TEST_F(SequenceTest, OvershootThenSettleAndRewindShowsTheFirstStart) {
  // Scale 0 -> 1.1 in 0.8 d, then 1.1 -> 1 in 0.2 d: two tweens of the same value.
  auto show = tweens.CreateSequence();
  show->Append(ToValue(1.1f, 0.375f)).Append(ToValue(1, 0.125f));
  show->SetAutoKill(false);
  Run(0.375f);
  EXPECT_FLOAT_EQ(value, 1.1f);
  Run(0.125f);
  EXPECT_EQ(value, 1);
  // Both tweens write the same value, so the order of undoing matters: if the later one were
  // applied last, 1.1 would remain instead of 0.
  show->Rewind();
  EXPECT_EQ(value, 0) << "the earlier tween's start wins when going back";
  // 0.4375 is halfway through the second tween (0.375 + 0.0625), where the default ease gives
  // 0.75, so value is 1.1 - 0.075 = 1.025.
  show->Goto(0.4375f);
  EXPECT_NEAR(value, 1.1f - 0.1f * 0.75f, 1e-6f);
  show->Complete();
  EXPECT_EQ(value, 1);
}

TEST_F(SequenceTest, CallbacksFireOncePerPassIncludingAtTheStartOfEveryRestart) {
  auto seq = tweens.CreateSequence();
  seq->AppendCallback([&] { events.push_back("start"); })
      .Append(ToValue(1, 0.25f))
      .AppendCallback([&] { events.push_back("end"); });
  seq->SetAutoKill(false);
  Run(1);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
  // Going back must not fire callbacks by itself: the list below gains one "start" and one "end"
  // from the new pass.
  seq->Restart();
  Run(1);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "end", "start", "end"}));
}

TEST_F(SequenceTest, ASequenceOfOnlyACallbackCallsItOnce) {
  auto seq = tweens.CreateSequence();
  // The sequence has zero length, yet it must still fire its callback and finish.
  seq->AppendCallback([&] { events.push_back("now"); });
  Run(0.5f);
  EXPECT_EQ(events, std::vector<std::string>{"now"});
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, PlayingBackwardsRunsStepsInReverseAndCallbacksOnTheWay) {
  auto seq = tweens.CreateSequence();
  auto a = ToValue(1, 0.25f);
  auto b = ToOther(1, 0.25f);
  a->SetEase(Ease::Linear);
  b->SetEase(Ease::Linear);
  seq->Append(a).AppendCallback([&] { events.push_back("middle"); }).Append(b);
  // Keeps the sequence alive at its end, so there is something to play backwards.
  seq->SetAutoKill(false);
  Run(0.5f);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(other, 1);
  seq->PlayBackwards();
  Run(0.125f);
  EXPECT_FLOAT_EQ(other, 0.5f);
  EXPECT_EQ(value, 1);
  // This moves from 0.375 back to 0.125, crossing the callback at 0.25 and leaving a half undone.
  Run(0.25f);
  EXPECT_EQ(other, 0);
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_EQ(events, (std::vector<std::string>{"middle", "middle"}));
  Run(0.5f);
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(seq->IsPlaying());
  EXPECT_TRUE(seq->IsActive());
}

TEST_F(SequenceTest, RestartLoopsOfASequenceReplayEveryStep) {
  auto seq = tweens.CreateSequence();
  auto a = ToValue(1, 0.25f);
  // A fixed start of 0 makes each loop run the full way from 0 to 1.
  a->From(0).SetEase(Ease::Linear);
  seq->Append(a).AppendCallback([&] { events.push_back("loop"); });
  seq->SetLoops(3);
  int steps = 0;
  seq->OnStepComplete([&] { ++steps; });
  // One pass of 0.25 s and half of the next, so value has started again from 0 and reached 0.5.
  Run(0.375f);
  EXPECT_FLOAT_EQ(value, 0.5f);
  // The total of 0.875 s is past the third pass, which ends at 0.75.
  Run(0.5f);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(events.size(), 3u);
  EXPECT_EQ(value, 1);
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, PopUpPulseGrowsHoldsShrinksAndReportsCompletion) {
  // Scale 0 -> 1 in 0.2 s, hold 0.5 s, 1 -> 0 in 0.2 s on real time, replayed by restarting.
  auto popup = tweens.CreateSequence();
  popup->Append(ToValue(1, 0.2f)).AppendInterval(0.5f).Append(ToValue(0, 0.2f));
  popup->SetUnscaled().SetAutoKill(false).Pause();
  int done = 0;
  popup->OnComplete([&] { ++done; });
  for (int round = 0; round < 2; ++round) {
    popup->Restart();
    // Scaled time is 0, so movement here can come only from the unscaled second argument. Twelve
    // ticks of 1/60 s make the 0.2 s of growth.
    for (int tick = 0; tick < 12; ++tick) tweens.Update(0, 1.0f / 60);
    EXPECT_EQ(value, 1);
    // 41 ticks so far, about 0.683 s, just short of the 0.7 s where shrinking starts. The 13 ticks
    // that follow reach 0.9 s, the full length.
    for (int tick = 0; tick < 29; ++tick) tweens.Update(0, 1.0f / 60);
    EXPECT_EQ(value, 1) << "held";
    EXPECT_EQ(done, round);
    for (int tick = 0; tick < 13; ++tick) tweens.Update(0, 1.0f / 60);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(done, round + 1);
  }
}

TEST_F(SequenceTest, RefusesTweensItCannotHold) {
  auto seq = tweens.CreateSequence();
  LogCapture capture;
  auto endless = ToValue(1, 1);
  endless->SetLoops(Tween::kInfiniteLoops);
  seq->Append(endless);
  EXPECT_TRUE(capture.Contains(spdlog::level::err, "loops forever cannot be part of a sequence"));
  auto played = ToOther(1, 1);
  // Lets the tween advance on its own, which is what makes it unfit for a sequence.
  Run(0.25f);
  seq->Append(played);
  EXPECT_TRUE(capture.Contains(spdlog::level::err, "add a tween before it has played"));
  auto twice = ToValue(1, 1);
  // This local sequence hides the fixture's float of the same name for the rest of the test.
  auto other = tweens.CreateSequence();
  other->Append(twice);
  seq->Append(twice);
  EXPECT_TRUE(capture.Contains(spdlog::level::err, "already belongs to a sequence"));
  seq->Append(nullptr);
  // Still zero, so none of the refused tweens nor the null left anything on the timeline.
  EXPECT_EQ(seq->Duration(), 0);
  EXPECT_FALSE(endless->IsNested());
  EXPECT_FALSE(played->IsNested());
}

TEST_F(SequenceTest, KillingASequenceKillsWhatItHolds) {
  auto seq = tweens.CreateSequence();
  auto inner = ToValue(1, 1);
  seq->Append(inner);
  Run(0.25f);
  seq->Kill();
  EXPECT_FALSE(inner->IsActive());
  float frozen = value;
  Run(1);
  EXPECT_EQ(value, frozen);
}

TEST_F(SequenceTest, DelayOfANestedTweenShiftsItOnTheTimeline) {
  auto seq = tweens.CreateSequence();
  auto a = ToValue(1, 0.25f);
  // The delay becomes part of the step: 0.25 s of waiting plus 0.25 s of movement gives 0.5, and
  // at 0.375 the movement is halfway.
  a->SetEase(Ease::Linear).SetDelay(0.25f);
  seq->Append(a);
  EXPECT_FLOAT_EQ(seq->Duration(), 0.5f);
  Run(0.375f);
  EXPECT_FLOAT_EQ(value, 0.5f);
}

}  // namespace
}  // namespace engine
