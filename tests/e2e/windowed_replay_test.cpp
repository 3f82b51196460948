// A run is the same with or without a window: the same script on the same date, played headless
// and in a window (under a virtual X display), places the same objects and ends in the same state.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "climb_script.h"
#include "e2e/game_process.h"

namespace handhold::testing {
namespace {

TEST(WindowedRun, AWindowedRunEndsLikeTheHeadlessOneOfTheSameScriptAndDate) {
  GameProcess game;
  test::ClimbScript climb;
  climb.pulls = 4;
  climb.firstFlingPull = 2;
  const auto script = game.Dir() / "climb.txt";
  std::ofstream(script) << climb.Text();
  // Long enough for the first coin, rock and bird; the window plays it in real time.
  const std::vector<std::string> args = {
      "--scene", "GameScene",     "--mode",  "Infinite",
      "--size",  "1080x1920",     "--now",   "2024-03-15T12:00:00Z",
      "--input", script.string(), "--ticks", "480"};
  const GameRun headless = game.RunHeadless(args);
  ASSERT_EQ(headless.exitCode, 0) << headless.output;
  const GameRun windowed = game.RunWindowed(args);
  ASSERT_EQ(windowed.exitCode, 0) << windowed.output;
  ASSERT_NE(windowed.output.find("Renderer: "), std::string::npos) << windowed.output;
  ASSERT_EQ(windowed.output.find(", headless"), std::string::npos) << windowed.output;

  EXPECT_EQ(windowed.summary.value("ticks", 0), 480) << "a slow frame must not run past --ticks";
  EXPECT_GT(headless.summary["run"].value("climbedHeight", 0.0), 3.0) << "the eyes were pushed";
  const nlohmann::json spawns = headless.summary.value("spawns", nlohmann::json::array());
  EXPECT_GE(spawns.size(), 3u) << spawns.dump(1);
  EXPECT_EQ(windowed.summary.value("spawns", nlohmann::json::array()), spawns);
  EXPECT_EQ(windowed.summary.value("stateHash", "windowed"),
            headless.summary.value("stateHash", "headless"));
}

}  // namespace
}  // namespace handhold::testing
