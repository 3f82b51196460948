// Pausing is counted: every pause needs its own unpause, critical pauses (error pop-ups) outlast
// ordinary ones, and the game resumes at the time scale it had before the first pause.
#include <gtest/gtest.h>

#include "core/pause_manager.h"
#include "support/test_engine.h"

namespace handhold {
namespace {

class PauseManagerTest : public ::testing::Test {
 protected:
  float Scale() { return t.GetEngine().GetTime().TimeScale(); }

  engine::test::TestEngine t;
  PauseManager& pause = t.Add<PauseManager>("Main");
};

TEST_F(PauseManagerTest, NestedPausesNeedAsManyUnpausesAndRestoreThePriorScale) {
  t.GetEngine().GetTime().SetTimeScale(0.5f);
  pause.PauseGame();
  pause.PauseGame();  // must not remember the 0 of the first pause
  EXPECT_EQ(Scale(), 0);
  pause.UnpauseGame();
  EXPECT_EQ(Scale(), 0);
  EXPECT_EQ(pause.pauseCount, 1);
  pause.UnpauseGame();
  EXPECT_EQ(Scale(), 0.5f);
  EXPECT_EQ(t.Log().Count("UNPAUSE Called"), 2);
  EXPECT_EQ(t.Log().Count("UNPAUSE Actually unpaused"), 1);
  EXPECT_EQ(t.Log().Count("PAUSE"), 2 + 2 + 1);  // "PAUSE" also sits inside the unpause lines
}

TEST_F(PauseManagerTest, CriticalPausesOutlastOrdinaryOnes) {
  pause.PauseGame(false);
  pause.PauseGame(true);
  pause.UnpauseGame(false);
  EXPECT_EQ(Scale(), 0);
  pause.UnpauseGame(true);
  EXPECT_EQ(Scale(), 1);
}

TEST_F(PauseManagerTest, HardUnpauseRespectsCriticalPausesOnlyWhenAsked) {
  pause.PauseGame(true);
  pause.PauseGame(false);
  pause.HardUnpauseGame(false);
  EXPECT_EQ(pause.pauseCount, 0);
  EXPECT_EQ(pause.criticalPauseCount, 1);
  EXPECT_EQ(Scale(), 0);
  pause.HardUnpauseGame(true);
  EXPECT_EQ(pause.criticalPauseCount, 0);
  EXPECT_EQ(Scale(), 1);
  EXPECT_TRUE(t.Log().Contains("HARD UNPAUSE Called, game gonna really not be paused now"));
}

TEST_F(PauseManagerTest, UnmatchedUnpauseNeverGoesNegative) {
  pause.UnpauseGame(false);
  pause.UnpauseGame(true);
  EXPECT_EQ(pause.pauseCount, 0);
  EXPECT_EQ(pause.criticalPauseCount, 0);
  pause.PauseGame();
  EXPECT_EQ(Scale(), 0);
  pause.UnpauseGame();
  EXPECT_EQ(Scale(), 1);
}

}  // namespace
}  // namespace handhold
