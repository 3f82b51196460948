/*
 * Drives a fresh test engine and checks that real seconds become whole fixed ticks, that scaled
 * and unscaled clocks part as the time scale says, and that equal runs end in equal state hashes.
 * The first test passes real seconds to AdvanceRealTime, while the others step an exact number of
 * ticks.
 */
#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace engine::test {
namespace {

TEST(EngineLoopTest, RealTimeRunsWholeTicksAndCapsALongStall) {
  TestEngine t;
  Engine& e = t.GetEngine();
  EXPECT_EQ(e.AdvanceRealTime(1.0 / 120), 0);
  EXPECT_EQ(e.AdvanceRealTime(1.0 / 120), 1);  // the halves add up
  EXPECT_EQ(e.AdvanceRealTime(3.0 / 60), 3);
  EXPECT_EQ(e.AdvanceRealTime(10.0), e.MaxTicksPerAdvance());
  EXPECT_EQ(e.AdvanceRealTime(0), 0);  // the stall's remainder was dropped
  // The 4 is the 1 tick from the two halves plus the 3 from 3/60 s; the stall adds the cap.
  EXPECT_EQ(e.GetTime().TickCount(), 4u + static_cast<uint64_t>(e.MaxTicksPerAdvance()));
}

TEST(EngineLoopTest, UnscaledTimeAdvancesOneFixedTickWhateverTheScale) {
  TestEngine t;
  Time& time = t.GetEngine().GetTime();
  time.SetTimeScale(0.25f);
  t.Step(60);
  EXPECT_DOUBLE_EQ(time.UnscaledTimeSinceStart(), 1.0);
  EXPECT_DOUBLE_EQ(time.TimeSinceStart(), 0.25);
  EXPECT_FLOAT_EQ(time.DeltaTime(), 0.25f / 60);
  EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 1.0f / 60);
  // A negative scale is ignored, so the 0.25 set above stays.
  time.SetTimeScale(-1);
  EXPECT_FLOAT_EQ(time.TimeScale(), 0.25f);
}

// Moves its object on a path that depends on every tick's time.
struct Drifter : Component {
  float speed = 1;
  void Update() override {
    Vec3 p = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({p.x + speed * GetTime().DeltaTime(), p.y * 0.99f + 0.1f, 0});
    GetTransform().SetLocalRotation(GetTransform().LocalRotation() + 0.7f);
  }
};

// Each call builds its own engine, so equal hashes can't come from state carried over between
// runs.
uint64_t RunDrifters(int ticks) {
  TestEngine t;
  for (int i = 0; i < 20; ++i) {
    auto& d = t.Add<Drifter>("d" + std::to_string(i));
    d.speed = 0.5f + static_cast<float>(i);
    if (i % 3 == 0) t.Create("child", &d.GetObject());
  }
  t.Step(ticks);
  return t.GetEngine().HashState();
}

TEST(EngineLoopTest, StateHashIsStableAcrossRunsAndSeesChanges) {
  uint64_t first = RunDrifters(600);
  EXPECT_EQ(first, RunDrifters(600));
  EXPECT_NE(first, RunDrifters(601));
}

}  // namespace
}  // namespace engine::test
