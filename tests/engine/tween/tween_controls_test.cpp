/*
 * Exercises the controls of a running tween: pausing, reversing, rewinding, restarting, jumping,
 * completing and killing, along with callbacks and links to a target. A typical test starts a
 * tween on the fixture's value, advances time with Run, uses a control and checks where the value
 * stands. Linear easing is set where a value in the middle is checked, so progress equals elapsed
 * time over duration. Whether a tween survives its completion decides which controls still work,
 * so many tests turn automatic killing off.
 */
#include <gtest/gtest.h>

#include "engine/log/log_capture.h"
#include "engine/tween/tween_fixture.h"

namespace engine {
namespace {

TEST_F(TweenTest, PauseHoldsAndPlayGoesOn) {
  auto tween = ToValue(1, 1);
  tween->SetEase(Ease::Linear);
  Run(0.25f);
  tween->Pause();
  Run(1);
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_FALSE(tween->IsPlaying());
  tween->Play();
  Run(0.5f);
  // 0.25 + 0.5 s of playing; the paused second does not count.
  EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenTest, PlayBackwardsShrinksBackAndStopsAtTheStartAlive) {
  // A pop-up button: grow in on show, play backwards to shrink out on hide.
  value = 0;
  auto grow = ToValue(1, 0.5f);
  grow->From(0).SetEase(Ease::Linear).SetAutoKill(false).Pause();
  int rewinds = 0;
  int completions = 0;
  grow->OnRewind([&] { ++rewinds; }).OnComplete([&] { ++completions; });

  grow->Restart();
  Run(0.5f);
  EXPECT_EQ(value, 1);
  EXPECT_TRUE(grow->IsComplete());
  EXPECT_TRUE(grow->IsActive()) << "kept after completion";

  grow->PlayBackwards();
  Run(0.25f);
  EXPECT_FLOAT_EQ(value, 0.5f);
  // Only 0.25 s is left on the way back, so the extra time must neither push value below 0 nor
  // report a second rewind.
  Run(0.5f);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(rewinds, 1);
  EXPECT_EQ(completions, 1) << "reaching the start is not a completion";
  EXPECT_FALSE(grow->IsPlaying());
  EXPECT_TRUE(grow->IsActive());

  grow->PlayBackwards();  // already at the start: nothing to do
  Run(0.25f);
  EXPECT_EQ(rewinds, 1);

  // Reaching the start stopped the tween without killing it, so it can still be sent forwards.
  grow->PlayForward();
  Run(0.25f);
  EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, BackwardsMidwayTurnsAroundWhereItIs) {
  auto tween = ToValue(1, 1);
  tween->SetEase(Ease::Linear);
  Run(0.75f);
  tween->PlayBackwards();
  // From 0.75 back to 0.5. The forward run below then needs just the remaining 0.5 s, because
  // turning round does not start over.
  Run(0.25f);
  EXPECT_FLOAT_EQ(value, 0.5f);
  tween->PlayForward();
  Run(0.5f);
  EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, RewindShowsTheStartAndWaits) {
  // A start other than 0 shows that rewinding returns to the value the tween began from.
  value = 2;
  auto tween = ToValue(10, 1);
  tween->SetAutoKill(false);
  Run(0.5f);
  tween->Rewind();
  EXPECT_EQ(value, 2);
  Run(1);
  EXPECT_EQ(value, 2);
  EXPECT_FALSE(tween->IsPlaying());
  tween->Play();
  Run(1);
  EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, RestartReplaysAKeptTweenFromItsOriginalStart) {
  value = 5;
  auto tween = ToValue(10, 0.5f);
  tween->SetEase(Ease::Linear).SetAutoKill(false).SetDelay(0.25f);
  // Covers the 0.25 s delay and the 0.5 s movement with time to spare.
  Run(1);
  EXPECT_EQ(value, 10);
  tween->Restart();
  EXPECT_EQ(value, 5) << "the start value is taken once and kept";
  Run(0.25f);
  EXPECT_EQ(value, 5) << "the delay is waited again";
  Run(0.25f);
  EXPECT_FLOAT_EQ(value, 7.5f);
  // Without the delay, 0.25 s is enough to reach the halfway value 7.5; had the delay been waited
  // again, value would still be 5.
  tween->Restart(/*includeDelay=*/false);
  Run(0.25f);
  EXPECT_FLOAT_EQ(value, 7.5f);
}

TEST_F(TweenTest, AFinishedTweenThatWasNotKeptCannotBeReplayed) {
  auto tween = ToValue(1, 0.25f);
  Run(0.5f);
  // Changed after the tween finished, so a write by a replayed tween would show.
  value = 0;
  tween->Restart();
  tween->PlayBackwards();
  Run(0.5f);
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, KillStopsAtOnceAndKillWithCompleteJumpsToTheEnd) {
  auto a = ToValue(1, 1);
  float other = 0;
  auto b = tweens.To<float>([&] { return other; }, [&](const float& v) { other = v; }, 3, 1);
  int aCompleted = 0, bCompleted = 0, aKilled = 0;
  a->OnComplete([&] { ++aCompleted; }).OnKill([&] { ++aKilled; });
  b->OnComplete([&] { ++bCompleted; });
  Run(0.25f);
  // The exact value at the time of the kill, whatever the default ease made of it.
  float frozen = value;
  a->Kill();
  b->Kill(/*complete=*/true);
  EXPECT_EQ(other, 3);
  EXPECT_EQ(bCompleted, 1);
  Run(1);
  EXPECT_EQ(value, frozen);
  EXPECT_EQ(aCompleted, 0);
  EXPECT_EQ(aKilled, 1);
  // Killed tweens have left the manager by the time it has been updated again.
  EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenTest, CompleteAndGoto) {
  auto tween = ToValue(4, 1);
  tween->SetEase(Ease::Linear).SetAutoKill(false).Pause();
  // A quarter of the way to 4 is 1, shown at once although the tween stays paused.
  tween->Goto(0.25f);
  EXPECT_FLOAT_EQ(value, 1);
  EXPECT_FALSE(tween->IsPlaying());
  // Jumps to 2 and plays on, so another 0.25 s brings it to 3.
  tween->Goto(0.5f, /*andPlay=*/true);
  Run(0.25f);
  EXPECT_FLOAT_EQ(value, 3);
  int completions = 0;
  tween->OnComplete([&] { ++completions; });
  tween->Complete();
  EXPECT_EQ(value, 4);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(tween->IsActive());
}

TEST_F(TweenTest, ACompletionCallbackMayRestartItsOwnTween) {
  auto tween = ToValue(1, 0.25f);
  tween->From(0).SetEase(Ease::Linear);
  int completions = 0;
  tween->OnComplete([&] {
    // The callback runs before the finished tween is discarded, so restarting here keeps it alive
    // although automatic killing is on. Three passes take 0.75 s of the 2 s below.
    if (++completions < 3) tween->Restart();
  });
  Run(2);
  EXPECT_EQ(completions, 3);
  EXPECT_FALSE(tween->IsActive()) << "the third completion was not restarted, so it died";
}

TEST_F(TweenTest, TweensMadeDuringAnUpdateStartOnTheNext) {
  float second = 0;
  std::shared_ptr<ValueTween<float>> spawned;
  auto first = ToValue(1, 0.25f);
  first->OnComplete([&] {
    spawned =
        tweens.To<float>([&] { return second; }, [&](const float& v) { second = v; }, 1, 0.25f);
    spawned->SetEase(Ease::Linear);
  });
  Run(0.25f);
  ASSERT_TRUE(spawned);
  // The new tween must not use up part of the update that created it.
  EXPECT_EQ(second, 0);
  // One direct update of half the duration gives exactly half the way.
  tweens.Update(0.125f, 0.125f);
  EXPECT_FLOAT_EQ(second, 0.5f);
}

TEST_F(TweenTest, ALinkedTweenDiesWithItsTargetBeforeTouchingItAgain) {
  auto alive = std::make_shared<bool>(true);
  int writes = 0;
  int kills = 0;
  auto tween = tweens.To<float>([] { return 0.0f; }, [&](const float&) { ++writes; }, 1, 1);
  // The lambda holds its own shared pointer to the flag, so asking stays valid for as long as the
  // tween keeps the link.
  tween->SetLink([alive] { return *alive; });
  tween->OnKill([&] { ++kills; });
  Run(0.25f);
  int before = writes;
  EXPECT_GT(before, 0);
  *alive = false;
  Run(0.25f);
  // The link is asked before the setter runs; otherwise one more write would reach a target that
  // is already gone.
  EXPECT_EQ(writes, before);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, KillAllKillsEveryTween) {
  ToValue(1, 1);
  auto seq = tweens.CreateSequence();
  seq->Append(ToValue(2, 1));
  // Three tweens were made, but the one inside the sequence is not counted separately.
  EXPECT_EQ(tweens.Count(), 2u);
  EXPECT_EQ(tweens.KillAll(), 2);
  EXPECT_EQ(tweens.Count(), 0u);
  Run(1);
  // No update ran before the kill, so value was never written.
  EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, ATweenInsideASequenceIsControlledThroughTheSequence) {
  auto seq = tweens.CreateSequence();
  auto inner = ToValue(1, 0.5f);
  seq->Append(inner);
  LogCapture capture;
  inner->Pause();
  inner->Kill();
  EXPECT_TRUE(capture.Contains(spdlog::level::warn, "call it on the sequence"));
  // Reaching the end on time proves that neither the pause nor the kill took effect on the inner
  // tween.
  Run(0.5f);
  EXPECT_EQ(value, 1);
}

}  // namespace
}  // namespace engine
