// The end of a run through the executable, as a tester drives it with an input script: an endless
// climb that dies (two developer hits) shows the game-over screen, and a tap on its retry starts
// the next run in the same scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "e2e/game_process.h"

namespace handhold {
namespace {

bool HasLabel(const nlohmann::json& summary, const std::string& label) {
  const nlohmann::json& labels = summary["ui"]["labels"];
  return std::find(labels.begin(), labels.end(), label) != labels.end();
}

TEST(EndOfRunE2E, AnEndlessRunThatDiesIsRetriedFromTheEndScreen) {
  testing::GameProcess game;
  const auto script = game.Dir() / "die_and_retry.txt";
  // Z hurts by 100 twice: dead. The screen is up 1.4 s later; tap retry on it.
  std::ofstream(script) << "30 key press Z\n"
                           "40 key press Z\n"
                           "160 ui click \"RETRY THE CLIMB\"\n";
  // Before the retry: the game-over screen.
  testing::GameRun before = game.RunHeadless({"--scene", "GameScene", "--mode", "Infinite", "--dev",
                                              "--input", script.string(), "--ticks", "150"});
  ASSERT_EQ(before.exitCode, 0) << before.output;
  EXPECT_EQ(before.summary["run"]["gameActive"], false);
  EXPECT_EQ(before.summary["ui"]["currentWidget"], "GameOver") << before.summary["ui"].dump(1);
  EXPECT_TRUE(HasLabel(before.summary, "GAME OVER"));
  EXPECT_TRUE(HasLabel(before.summary, "RETRY THE CLIMB"));

  testing::GameRun after = game.RunHeadless({"--scene", "GameScene", "--mode", "Infinite", "--dev",
                                             "--input", script.string(), "--ticks", "220"});
  ASSERT_EQ(after.exitCode, 0) << after.output;
  EXPECT_EQ(after.summary["run"]["gameActive"], true) << "the next run is on";
  EXPECT_FALSE(HasLabel(after.summary, "GAME OVER"));
  EXPECT_EQ(after.summary["ui"]["timeScale"], 1);
  EXPECT_EQ(after.summary["hud"]["health"], 1);
  EXPECT_EQ(after.summary["hud"]["fling"], 1);
}

}  // namespace
}  // namespace handhold
