// A whole timed climb: the game scene as the game builds it, a 100 m mountain, and a scripted
// climber that climbs it through the touch controls. The run must end at the summit, completed,
// with the time the climb took and the coins a completed climb pays.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "climb_script.h"
#include "climber/player_character.h"
#include "core/main.h"
#include "core/save_system.h"
#include "e2e/game_process.h"
#include "engine/input/input_script.h"
#include "game_scene_fixture.h"
#include "mountain/game_manager.h"

namespace handhold {
namespace {

constexpr float kSummit = 100;
constexpr float kTick = 1.0f / 60;
// A completed climb of a mountain no higher than 300 m pays 15 coins; the coins picked up on the
// way add to that, and the sum is doubled.
constexpr int kCompletedClimbCoins = 15;
int Payout(int pickups) {
  return (kCompletedClimbCoins + pickups) * 2;
}

class FixedHeightClimb : public test::GameSceneFixture {
 protected:
  test::ClimbScript climber;
};

TEST_F(FixedHeightClimb, AScriptedClimberReachesTheSummitAndIsPaidForACompletedClimb) {
  StartGame("FixedHeight", kSummit, climber.Text());
  engine::Engine& e = t.GetEngine();
  // The run started on the first tick, the one StartGame ran.
  const int64_t startTick = 1;
  int slips = 0;
  ASSERT_TRUE(t.StepUntil(
      [&] {
        if (pc->slipping) ++slips;
        return !gm->gameActive;
      },
      static_cast<int>(climber.EndTick())))
      << "the run is still on when the script ends";
  const int64_t endTick = e.GetTime().TickCount();
  EXPECT_EQ(slips, 0) << "the script rests enough to keep its stamina";

  EXPECT_EQ(Main::instance->currentGameMode, GameMode::FixedHeight);
  EXPECT_EQ(endTick, climber.TickPassing(kSummit)) << "the summit ends the run on the spot";
  EXPECT_TRUE(gm->LastRunCompleted());
  EXPECT_EQ(gm->gameOverHeightClimbed, kSummit);
  EXPECT_EQ(gm->gameOverHeightRemaining, 0);
  // The run counted every tick from its first to the one that reached the top.
  EXPECT_NEAR(gm->gameOverTimeTaken, (endTick - startTick + 1) * kTick, 1e-3);
  EXPECT_EQ(gm->totalCoinsCollected, Payout(gm->coinsCollectedFromPickups));
  EXPECT_EQ(SaveSystem(dir).LoadPlayerData().currency, gm->totalCoinsCollected);
  EXPECT_EQ(e.GetTime().TimeScale(), 0.0f) << "paused at the end of the run";

  // R waits for the game-over delay, which runs out on real time; then it starts the next run in
  // the same scene.
  t.PressKey(engine::Key::R);
  t.Step(2);
  EXPECT_FALSE(gm->gameActive) << "too early: the end of the run still shows";
  t.Step(90);
  t.PressKey(engine::Key::R);
  t.Step(2);
  EXPECT_TRUE(gm->gameActive);
  EXPECT_EQ(gm->Player()->climbedHeight, 0);
  EXPECT_EQ(e.GetTime().TimeScale(), 1.0f);
}

TEST_F(FixedHeightClimb, TheExecutableClimbsTheSameScriptAndReportsTheRun) {
  testing::GameProcess game;
  const auto scriptFile = game.Dir() / "climb.txt";
  std::ofstream(scriptFile) << climber.Text();
  const int64_t summitTick = climber.TickPassing(kSummit);
  testing::GameRun run =
      game.RunHeadless({"--scene", "GameScene", "--mode", "FixedHeight", "--size", "1080x1920",
                        "--now", "1970-01-01T00:00:00Z", "--input", scriptFile.string(), "--ticks",
                        std::to_string(summitTick + 10)});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_TRUE(run.summary.contains("run")) << run.summary.dump(2);
  const nlohmann::json& figures = run.summary["run"];
  EXPECT_EQ(figures["mode"], "FixedHeight");
  EXPECT_EQ(figures["gameActive"], false);
  EXPECT_EQ(figures["fixedHeightGameComplete"], true);
  EXPECT_EQ(figures["gameOverHeightClimbed"], kSummit);
  EXPECT_NEAR(figures["gameOverTimeTaken"].get<double>(), summitTick * kTick, 1e-3)
      << "the scene starts on the first tick";
  const int payout = Payout(figures["coinsCollectedFromPickups"].get<int>());
  EXPECT_EQ(figures["totalCoinsCollected"], payout);
  EXPECT_EQ(figures["currency"], payout);
}

}  // namespace
}  // namespace handhold
