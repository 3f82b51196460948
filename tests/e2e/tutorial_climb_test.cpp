// The whole tutorial climbed through the touch controls: the game scene in Tutorial mode and the
// scripted climber, which climbs hand over hand and flings on a fixed beat (the tutorial switches
// flings on at the unclimbable rock). Every lesson runs once, in climbing order, fired by the
// climber; the last one ends the run on "YOU'RE READY!". The executable climbs the same script to
// the same end and reports it in its summary.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "climb_script.h"
#include "climber/player_character.h"
#include "e2e/game_process.h"
#include "engine/ui/ui_text.h"
#include "game_scene_fixture.h"
#include "mountain/game_manager.h"
#include "mountain/tutorial_manager.h"
#include "mountain/tutorial_trigger.h"
#include "ui/popup_widget.h"

namespace handhold {
namespace {

// Lessons in climbing order; the two-stage lessons have two triggers each.
const std::vector<TutorialStep> kLessonOrder = {TutorialStep::BasicClimbing,
                                                TutorialStep::Stamina,
                                                TutorialStep::Dodging,
                                                TutorialStep::Rocks,
                                                TutorialStep::Herbs,
                                                TutorialStep::Powerups,
                                                TutorialStep::Powerups,
                                                TutorialStep::Wind,
                                                TutorialStep::JaggedTerrain,
                                                TutorialStep::SlipperyTerrain,
                                                TutorialStep::UnclimbableTerrain,
                                                TutorialStep::UnclimbableTerrain,
                                                TutorialStep::FlingCooldown,
                                                TutorialStep::End};

test::ClimbScript TutorialClimber() {
  test::ClimbScript climber;
  climber.pulls = 90;
  return climber;
}

class TutorialClimb : public test::GameSceneFixture {
 protected:
  // Runs the tutorial with the script until the run ends; returns the tick it ended on.
  int64_t Climb() {
    StartGame("Tutorial", 100, climber.Text());
    tutorial = TutorialTrigger::tutorialManager.Get();
    EXPECT_NE(tutorial, nullptr);
    EXPECT_TRUE(t.StepUntil([&] { return !gm->gameActive; }, static_cast<int>(climber.EndTick())))
        << "still climbing at " << pc->climbedHeight << " m, lessons "
        << (tutorial ? tutorial->LessonsFired().size() : 0);
    return static_cast<int64_t>(t.GetEngine().GetTime().TickCount());
  }

  test::ClimbScript climber = TutorialClimber();
  TutorialManager* tutorial = nullptr;
};

TEST_F(TutorialClimb, EveryLessonRunsOnceInClimbingOrderAndTheLastEndsOnYoureReady) {
  Climb();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->LessonsFired(), kLessonOrder);
  EXPECT_TRUE(tutorial->TutorialFinished());
  EXPECT_EQ(tutorial->Restarts(), 0);
  EXPECT_EQ(tutorial->currentStep, static_cast<int>(TutorialStep::End));
  EXPECT_TRUE(pc->allowFlings) << "the unclimbable lesson switched flings on";
  t.Step(2);
  const PopupWidget* popup = t.GetEngine().FindComponent<PopupWidget>();
  ASSERT_NE(popup, nullptr) << "the closing message is up";
  ASSERT_TRUE(popup->headingText);
  EXPECT_EQ(popup->headingText->text, "YOU'RE READY!");
}

TEST_F(TutorialClimb, TheExecutableClimbsItToTheSameEnd) {
  const int64_t endTick = Climb();
  testing::GameProcess game;
  const auto scriptFile = game.Dir() / "tutorial.txt";
  std::ofstream(scriptFile) << climber.Text();
  testing::GameRun run =
      game.RunHeadless({"--scene", "GameScene", "--mode", "Tutorial", "--size", "1080x1920",
                        "--input", scriptFile.string(), "--ticks", std::to_string(endTick + 5)});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_TRUE(run.summary.contains("tutorial")) << run.summary.dump(2);
  const nlohmann::json& section = run.summary["tutorial"];
  EXPECT_EQ(section["finished"], true);
  EXPECT_EQ(section["currentStep"], "End");
  EXPECT_EQ(section["lessonsFired"].size(), kLessonOrder.size());
  EXPECT_EQ(section["lessonsFired"].back(), "End");
  EXPECT_EQ(run.summary["run"]["gameActive"], false);
  const nlohmann::json& labels = run.summary["ui"]["labels"];
  EXPECT_NE(std::find(labels.begin(), labels.end(), "YOU'RE READY!"), labels.end())
      << "the closing message is up: " << labels.dump();
}

}  // namespace
}  // namespace handhold
