// SimpleTimer drives every countdown in the game; its edge cases decide when powerups end and
// spawns happen.
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "core/pause_manager.h"
#include "core/simple_timer.h"
#include "support/test_engine.h"

namespace handhold {
namespace {

// Each case sets a timer up, feeds it frames of the given lengths, and names the frames (1-based)
// on which it must complete, plus what must hold afterwards.
struct TimerCase {
  const char* what;
  // Runs after the listener is attached and before the first frame, so a completion raised here
  // would be recorded as frame 0.
  std::function<void(SimpleTimer&)> setup;
  std::vector<float> frames;
  std::vector<int> completions;
  // May be null when the completion frames say enough.
  std::function<void(SimpleTimer&)> check;
};

TEST(SimpleTimer, EdgeCases) {
  const TimerCase cases[] = {
      {"SetTimer alone leaves it idle",
       [](SimpleTimer& t) { t.SetTimer(2, false); },
       {5},
       {},
       [](SimpleTimer& t) {
         EXPECT_FALSE(t.IsTimerActive());
         EXPECT_EQ(t.GetTimeCounted(), 0);
       }},
      {"StartTimer refuses a zero duration",
       [](SimpleTimer& t) {
         // StartTimer ignores a zero duration, while ResetTimer in the next case accepts it.
         t.SetTimer(0, false);
         t.StartTimer();
       },
       {1},
       {},
       [](SimpleTimer& t) { EXPECT_FALSE(t.IsTimerActive()); }},
      {"ResetTimer starts even a zero duration, done next frame",
       [](SimpleTimer& t) {
         t.SetTimer(0, false);
         t.ResetTimer();
       },
       {1.0f / 60},
       {1},
       [](SimpleTimer& t) { EXPECT_FALSE(t.IsTimerActive()); }},
      {"repeating 0.5 s on 0.3 s frames drops the overshoot",
       [](SimpleTimer& t) {
         // The count reaches 0.6 on frame 2 and restarts at 0, not 0.1. Frame 4 repeats this,
         // leaving 0.3 after frame 5. Carrying the overshoot over would shift the later
         // completions.
         t.SetTimer(0.5f, true);
         t.StartTimer();
       },
       {0.3f, 0.3f, 0.3f, 0.3f, 0.3f},
       {2, 4},
       [](SimpleTimer& t) {
         EXPECT_TRUE(t.IsTimerActive());
         EXPECT_FLOAT_EQ(t.GetTimeCounted(), 0.3f);
       }},
      {"AddTime lengthens the remaining time",
       [](SimpleTimer& t) {
         // Four seconds are already counted when the duration becomes 15. The frames bring the
         // count to 10, 14.5 and 15, so passing the old duration completes nothing.
         t.SetTimer(10, false);
         t.StartTimer();
         t.Count(4);
         t.AddTime(5);
       },
       {6, 4.5f, 0.5f},
       {3},
       [](SimpleTimer& t) { EXPECT_FLOAT_EQ(t.Duration, 15); }},
      {"UpdateDuration keeping progress",
       [](SimpleTimer& t) {
         // Progress is kept as a proportion: 4 of 10 seconds is 40%, which is 2 of the new 5.
         t.ResetTimer(10);
         t.Count(4);
         t.UpdateDuration(5, true);
       },
       {},
       {},
       [](SimpleTimer& t) { EXPECT_FLOAT_EQ(t.GetTimeCounted(), 2); }},
      {"UpdateDuration keeping progress of a zero-length timer counts from zero",
       [](SimpleTimer& t) {
         // A zero duration has no proportion to carry over, since 0 / 0 is undefined.
         t.SetTimer(0, false);
         t.UpdateDuration(2, true);
         t.StartTimer();
       },
       {1.5f, 0.5f},
       {2},
       [](SimpleTimer& t) { EXPECT_FALSE(t.IsTimerActive()); }},
      {"UpdateDuration without keeping progress",
       [](SimpleTimer& t) {
         // The counted seconds stay at 4, leaving 5 - 4 = 1.
         t.ResetTimer(10);
         t.Count(4);
         t.UpdateDuration(5, false);
       },
       {},
       {},
       [](SimpleTimer& t) {
         EXPECT_FLOAT_EQ(t.GetTimeCounted(), 4);
         EXPECT_FLOAT_EQ(t.GetTimeRemaining(), 1);
       }},
      {"shortened below the count completes on the next frame",
       [](SimpleTimer& t) {
         // Without the second argument the count is not rescaled, so 4 counted against 3 leaves
         // -1. Completion waits for the next Count rather than firing inside UpdateDuration.
         t.ResetTimer(10);
         t.Count(4);
         t.UpdateDuration(3);
         EXPECT_FLOAT_EQ(t.GetTimeRemaining(), -1);
       },
       {0.01f},
       {1},
       nullptr},
      {"percent remaining is 1 after ResetTimer, 0 at completion",
       [](SimpleTimer& t) {
         // Despite the name, the value is a fraction from 1 down to 0, not a figure out of 100.
         t.ResetTimer(1);
         EXPECT_EQ(t.GetPercentTimeRemaining(), 1);
       },
       {0.5f, 0.5f},
       {2},
       [](SimpleTimer& t) { EXPECT_EQ(t.GetPercentTimeRemaining(), 0); }},
      {"FastForward lasts until the next completion",
       [](SimpleTimer& t) {
         // At four times speed the first 0.25 s frame counts as a full second and completes.
         // Dilation then returns to 1, so the other two frames add only 0.5.
         t.SetTimer(1, true);
         t.StartTimer();
         t.FastForward(4);
       },
       {0.25f, 0.25f, 0.25f},
       {1},
       [](SimpleTimer& t) {
         EXPECT_EQ(t.TimeDilation, 1);
         EXPECT_FLOAT_EQ(t.GetTimeCounted(), 0.5f);
       }},
      {"PauseTimer keeps the count, StartTimer resumes it",
       [](SimpleTimer& t) {
         // The five seconds fed while paused are ignored, so 0.25 more completes the second.
         t.ResetTimer(1);
         t.Count(0.75f);
         t.PauseTimer();
         t.Count(5);
         EXPECT_FLOAT_EQ(t.GetTimeCounted(), 0.75f);
         t.StartTimer();
       },
       {0.25f},
       {1},
       nullptr},
      {"StopTimer clears the count",
       [](SimpleTimer& t) {
         // Had the count kept running, 0.75 + 0.5 would have passed the duration and completed.
         t.ResetTimer(1);
         t.Count(0.75f);
         t.StopTimer();
       },
       {0.5f},
       {},
       [](SimpleTimer& t) { EXPECT_EQ(t.GetTimeCounted(), 0); }},
  };
  for (const TimerCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new engine and timer for each case keep dilation, counts and listeners from carrying over.
    engine::test::TestEngine t;
    auto& timer = t.Add<SimpleTimer>("Timer");
    std::vector<int> completions;
    int frame = 0;
    timer.TimerComplete.Subscribe([&] { completions.push_back(frame); });
    c.setup(timer);
    for (float length : c.frames) {
      ++frame;
      // Time is fed in by hand and the engine is never stepped here, so frame lengths are exactly
      // those listed.
      timer.Count(length);
    }
    EXPECT_EQ(completions, c.completions);
    if (c.check) c.check(timer);
  }
}

TEST(SimpleTimer, ListenerCanChainTheNextCountdown) {
  engine::test::TestEngine t;
  auto& timer = t.Add<SimpleTimer>("Timer");
  int completions = 0;
  timer.TimerComplete.Subscribe([&] {
    // Restarting from inside the callback must survive the rest of the completing Count call:
    // clearing the active flag after notifying listeners would cancel the new countdown. Only the
    // first completion chains, so the timer can end idle.
    if (++completions == 1) timer.ResetTimer(3);
  });
  timer.ResetTimer(1);
  timer.Count(1);
  EXPECT_TRUE(timer.IsTimerActive());
  EXPECT_EQ(timer.Duration, 3);
  timer.Count(3);
  EXPECT_EQ(completions, 2);
  EXPECT_FALSE(timer.IsTimerActive());
}

TEST(SimpleTimer, GameTimeStopsWhilePausedRealTimeGoesOn) {
  engine::test::TestEngine t;
  auto& pause = t.Add<PauseManager>("Pause");
  auto& game = t.Add<SimpleTimer>("GameTimer");
  auto& real = t.Add<SimpleTimer>("RealTimer");
  game.SetTimer(1, false);
  // The third argument makes this timer run on real time, so pausing the game does not hold it.
  real.SetTimer(1, false, true);
  game.StartTimer();
  real.StartTimer();
  // Thirty ticks of 1/60 s bring both timers to about 0.5 s.
  t.Step(30);
  pause.PauseGame();
  // Sixty ticks of 1/60 s add up to a hair under 1 in single precision, so step a few more.
  t.Step(35);
  EXPECT_TRUE(game.IsTimerActive());
  EXPECT_NEAR(game.GetTimeCounted(), 0.5f, 1e-4);
  EXPECT_FALSE(real.IsTimerActive());  // over a second of real time has passed
  pause.UnpauseGame();
  // The game timer resumes from its held 0.5 s, and 30 + 35 unpaused ticks take it past one
  // second.
  t.Step(35);
  EXPECT_FALSE(game.IsTimerActive());
}

}  // namespace
}  // namespace handhold
