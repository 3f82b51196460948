// The end-of-run screens offline, in the game scene: what the game-over and completion screens
// show, the coins-boosted label after a retry, and quit.
#include <gtest/gtest.h>

#include "core/main.h"
#include "e2e/game_scene_fixture.h"
#include "e2e/ui_press.h"
#include "engine/core/engine.h"
#include "screens/fixed_height_game_complete_ui.h"
#include "screens/game_over_ui.h"
#include "screens/hud_text.h"

namespace handhold {
namespace {

// Runs are ended through the game's own rules, by damage or by reaching the summit, so the screens
// fill from the figures the game manager recorded.
class EndScreensTest : public test::GameSceneFixture {
 protected:
  // The ASSERT returns only from this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
  // stop as well. The wait covers the game-over delay plus 0.6 s for the screen to appear.
  void Die() {
    pc->DoDamage(pc->maxHealth);
    ASSERT_FALSE(gm->gameActive);
    t.StepSeconds(GameManager::kGameOverDelaySeconds + 0.6);
  }
  // An empty reference counts as not shown.
  bool Shown(const engine::Ref<engine::SceneObject>& panel) {
    return panel && panel->ActiveInHierarchy();
  }
};

TEST_F(EndScreensTest, AnEndlessRunThatDiesShowsItsFiguresAndRetriesWithTheCoinsBoosted) {
  StartGame("Infinite");
  // The height is set directly, and the step lets the game take it in before the climber dies.
  pc->climbedHeight = 62.5f;
  t.Step();
  ASSERT_NO_FATAL_FAILURE(Die());
  auto* screen = t.GetEngine().FindComponent<GameOverUI>();
  ASSERT_NE(screen, nullptr);
  // Compared with the height the manager recorded at the end, not with 62.5, so the test does not
  // rely on the climber staying exactly there.
  EXPECT_EQ(screen->heightClimbedText->text, HudHeightText(gm->gameOverHeightClimbed));
  EXPECT_EQ(screen->coinsEarnedText->text, std::to_string(gm->totalCoinsCollected));
  EXPECT_FALSE(Shown(screen->heightRemainingPanel));
  EXPECT_FALSE(Shown(screen->currentBestPanel)) << "offline: no best";
  EXPECT_FALSE(Shown(screen->newHighScorePanel));
  EXPECT_FALSE(Shown(screen->coinsBoostedText));
  EXPECT_EQ(screen->retryButtonText->text, "RETRY THE CLIMB") << "left as it was offline";

  ASSERT_TRUE(test::PressControl(t, "RETRY THE CLIMB"));
  t.Step(3);
  ASSERT_TRUE(gm->gameActive);
  EXPECT_TRUE(Main::instance->coinBoostActive);
  EXPECT_EQ(t.GetEngine().GetTime().TimeScale(), 1);
  t.StepSeconds(1);
  ASSERT_NO_FATAL_FAILURE(Die());
  // Looked up again, since the pointer from before the retry need not be the screen of this run.
  screen = t.GetEngine().FindComponent<GameOverUI>();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(Shown(screen->coinsBoostedText)) << "the run started by retry";
  EXPECT_FALSE(Main::instance->coinBoostActive) << "cleared when the screen filled";
}

TEST_F(EndScreensTest, ATimedClimbLostShowsTheHeightLeft) {
  StartGame("FixedHeight", 100);
  pc->climbedHeight = 40;
  t.Step();
  ASSERT_NO_FATAL_FAILURE(Die());
  auto* screen = t.GetEngine().FindComponent<GameOverUI>();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(Shown(screen->heightRemainingPanel));
  // The summit is 100 and the climber died at 40, which leaves 60.
  EXPECT_EQ(screen->heightRemainingText->text, "60.0 m");
  EXPECT_EQ(screen->heightClimbedText->text, "40.0 m");
}

TEST_F(EndScreensTest, TheSummitShowsTheTimeTakenAndRetries) {
  StartGame("FixedHeight", 30);
  pc->climbedHeight = 30;
  // The run ends on a later frame, not at the assignment, so the test steps until it does, up to a
  // limit. LastRunCompleted then tells a summit from a death.
  t.StepUntil([&] { return !gm->gameActive; }, 600);
  ASSERT_TRUE(gm->LastRunCompleted());
  t.StepSeconds(GameManager::kGameOverDelaySeconds + 0.6);
  auto* screen = t.GetEngine().FindComponent<FixedHeightGameCompleteUI>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->timeTakenText->text, HudTimeText(gm->gameOverTimeTaken));
  EXPECT_EQ(screen->heightClimbedText->text, "30.0 m");
  EXPECT_EQ(screen->retryButtonText->text, "RETRY THE CLIMB");
  EXPECT_FALSE(Shown(screen->newHighScorePanel)) << "offline";
  ASSERT_TRUE(test::PressControl(t, "RETRY THE CLIMB"));
  t.Step(3);
  EXPECT_TRUE(gm->gameActive);
  EXPECT_EQ(pc->climbedHeight, 0);
}

TEST_F(EndScreensTest, QuitLeavesTheRun) {
  StartGame("Infinite");
  ASSERT_NO_FATAL_FAILURE(Die());
  // This reference turns false once its manager is destroyed, which is how the test sees that the
  // game scene has gone.
  const engine::Ref<GameManager> before = gm;
  ASSERT_TRUE(test::PressControl(t, "MAIN MENU"));
  t.StepSeconds(4);
  EXPECT_FALSE(before) << "the scene was left";
}

}  // namespace
}  // namespace handhold
