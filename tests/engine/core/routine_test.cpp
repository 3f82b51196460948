/*
 * Runs coroutines owned by a component and checks when they resume, what stops them and that their
 * frames are freed. Stepper's routines write to its log as they go, so a test starts one, steps
 * the engine by a known number of ticks and compares the log. A routine's body runs up to its
 * first wait inside StartRoutine; after that the engine resumes it during ticks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/routine.h"
#include "support/test_engine.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// Sets a flag when destroyed, to see that a stopped routine's frame is freed.
struct Sentinel {
  bool* freed;
  ~Sentinel() { *freed = true; }
};

struct Stepper : Component {
  std::vector<std::string> log;
  uint64_t lastTick = 0;
  bool frameFreed = false;

  Routine Scaled(float s) {
    co_await WaitSeconds{s};
    log.push_back("scaled");
    lastTick = GetTime().TickCount();
  }
  Routine Real(float s) {
    co_await WaitRealSeconds{s};
    log.push_back("real");
  }
  Routine Ticks(int n) {
    log.push_back("begin");
    co_await WaitTicks{n};
    log.push_back("after " + std::to_string(n));
    lastTick = GetTime().TickCount();
  }
  // The flag is held by reference and read again at each check, so the caller's variable must
  // outlive the routine.
  Routine Until(const bool& flag) {
    co_await WaitUntil{[&flag] { return flag; }};
    log.push_back("until");
  }
  Routine Forever() {
    // Lives in the coroutine frame. The loop never ends, so its destructor runs only when the
    // frame is destroyed from outside.
    Sentinel s{&frameFreed};
    for (;;) {
      co_await WaitTicks{1};
      log.push_back("tick");
    }
  }
  Routine Child() {
    log.push_back("child start");
    co_await WaitTicks{2};
    log.push_back("child end");
  }
  Routine Parent() {
    log.push_back("parent start");
    co_await Child();
    log.push_back("parent end");
  }
  Routine StopsItself() {
    log.push_back("before");
    // The routine is still executing here, so the stop takes effect only once it suspends at the
    // wait below.
    StopAllRoutines();
    co_await WaitTicks{1};
    log.push_back("never");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  TestEngine t;
  Stepper& s = t.Add<Stepper>("stepper");
};

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroWhileRealWaitsGoOn) {
  s.StartRoutine(s.Scaled(0.5f));
  s.StartRoutine(s.Real(0.5f));
  t.GetEngine().GetTime().SetTimeScale(0);
  t.Step(30);
  EXPECT_THAT(s.log, ElementsAre("real"));
  t.Step(120);
  EXPECT_THAT(s.log, ElementsAre("real"));
  t.GetEngine().GetTime().SetTimeScale(1);
  // The scaled wait got no time in the 150 frozen ticks, so it still needs all 30 of its own: 29
  // are too few and one more ends it.
  t.Step(29);
  EXPECT_THAT(s.log, ElementsAre("real"));
  t.Step(1);
  EXPECT_THAT(s.log, ElementsAre("real", "scaled"));
}

TEST_F(RoutineTest, WaitsEndOnExactTicks) {
  // Started before tick 1 at time 0: half a second is 30 ticks of 1/60 s.
  s.StartRoutine(s.Scaled(0.5f));
  t.Step(40);
  EXPECT_EQ(s.lastTick, 30u);
  s.log.clear();
  s.StartRoutine(s.Ticks(3));
  EXPECT_THAT(s.log, ElementsAre("begin"));  // runs at once up to its first wait
  t.Step(3);
  EXPECT_EQ(s.lastTick, 43u);
}

TEST_F(RoutineTest, ConditionIsCheckedEachTick) {
  bool flag = false;
  s.StartRoutine(s.Until(flag));
  t.Step(10);
  EXPECT_TRUE(s.log.empty());
  flag = true;
  t.Step();
  EXPECT_THAT(s.log, ElementsAre("until"));
}

TEST_F(RoutineTest, StoppedOneByOneOrAllAtOnceAndFramesAreFreed) {
  RoutineId a = s.StartRoutine(s.Forever());
  s.StartRoutine(s.Ticks(5));
  t.Step(2);
  s.StopRoutine(a);
  EXPECT_TRUE(s.frameFreed);
  EXPECT_FALSE(s.IsRoutineRunning(a));
  t.Step(2);
  EXPECT_THAT(s.log, ElementsAre("begin", "tick", "tick"));
  // The five-tick wait has had four ticks; one more would log "after 5" if this stop failed.
  s.StopAllRoutines();
  t.Step(10);
  EXPECT_THAT(s.log, ElementsAre("begin", "tick", "tick"));
}

TEST_F(RoutineTest, RoutinesStopWhenTheOwnerIsDestroyedOrDeactivated) {
  s.StartRoutine(s.Forever());
  t.Step(1);
  s.GetObject().SetActive(false);
  EXPECT_TRUE(s.frameFreed);
  s.GetObject().SetActive(true);
  t.Step(3);
  EXPECT_THAT(s.log, ElementsAre("tick"));

  auto& other = t.Add<Stepper>("other");
  bool otherFreed = false;
  // The lambda object is gone once this statement ends, so the pointer is a parameter, which is
  // copied into the frame, and not a capture, which would dangle.
  other.StartRoutine([](bool* freed) -> Routine {
    Sentinel guard{freed};
    for (;;) co_await WaitTicks{1};
  }(&otherFreed));
  EXPECT_EQ(t.GetEngine().Routines().CountFor(other), 1u);
  t.GetEngine().Destroy(other.GetObject());
  t.Step();
  EXPECT_TRUE(otherFreed);
}

TEST_F(RoutineTest, InactiveObjectRefusesToStartARoutine) {
  s.GetObject().SetActive(false);
  // An id of 0 means refused. The body never ran, as "begin" was not logged.
  EXPECT_EQ(s.StartRoutine(s.Ticks(1)), 0u);
  EXPECT_TRUE(t.Log().Contains("was not started"));
  EXPECT_TRUE(s.log.empty());
}

TEST_F(RoutineTest, NestedRoutineRunsToTheEndBeforeItsParentGoesOn) {
  s.StartRoutine(s.Parent());
  EXPECT_THAT(s.log, ElementsAre("parent start", "child start"));
  t.Step(2);
  EXPECT_THAT(s.log, ElementsAre("parent start", "child start", "child end"));
  // The child ended on tick 2, and the parent resumes one tick later.
  t.Step(1);
  EXPECT_THAT(s.log, ElementsAre("parent start", "child start", "child end", "parent end"));
}

TEST_F(RoutineTest, RoutineThatStopsItselfEndsAtItsNextWait) {
  s.StartRoutine(s.StopsItself());
  t.Step(3);
  EXPECT_THAT(s.log, ElementsAre("before"));
}

}  // namespace
}  // namespace engine::test
