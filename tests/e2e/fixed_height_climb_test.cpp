// A whole timed climb: the game scene as the game builds it, difficult terrain and all, a 100 m
// mountain on a fixed day, and a scripted climber that climbs it through the touch controls and
// flings past the rock it cannot climb. The run must end at the summit, completed, with the time
// the climb took and the coins a completed climb pays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>

#include "climb_script.h"
#include "climber/player_character.h"
#include "core/main.h"
#include "core/save_system.h"
#include "e2e/game_process.h"
#include "engine/input/input_script.h"
#include "engine/platform/iso8601.h"
#include "engine/text/number_format.h"
#include "game_scene_fixture.h"
#include "mountain/game_manager.h"
#include "mountain/spawn_log.h"
#include "ui_press.h"

namespace handhold {
namespace {

constexpr float kSummit = 100;
constexpr float kTick = 1.0f / 60;
// The day of the climb, for the game in this process and for the executable. The day seeds the
// mountain, so the terrain is the same on every run: this one puts unclimbable rock on the way,
// where the climber slips until a fling carries it past.
constexpr const char* kDay = "2026-12-23T10:00:00Z";
// A climber whose stamina falls to this slips.
constexpr float kSpentStamina = 0.1f;
// A completed climb of a mountain no higher than 300 m pays 15 coins; the coins picked up on the
// way add to that, and the sum is doubled.
constexpr int kCompletedClimbCoins = 15;
int Payout(int pickups) {
  return (kCompletedClimbCoins + pickups) * 2;
}

// The climb as it went, up to the tick on which the run ended.
struct ClimbRecord {
  int64_t endTick = 0;
  // The climbed height on the tick before the last, while the run was still on.
  float heightBefore = 0;
  int slips = 0;
  int flings = 0;
  float lowestStamina = std::numeric_limits<float>::infinity();
};

class FixedHeightClimb : public test::GameSceneFixture {
 protected:
  // Starts a timed climb of kSummit on kDay with the script and runs it until the run ends.
  void Climb(ClimbRecord& record) {
    const std::optional<engine::TimePoint> day = engine::ParseIso8601(kDay);
    ASSERT_TRUE(day.has_value());
    StartGame("FixedHeight", kSummit, climber.Text(), *day);
    bool slipping = false, flinging = false;
    ASSERT_TRUE(t.StepUntil(
        [&] {
          if (pc->slipping && !slipping) ++record.slips;
          if (pc->currentlyFlinging && !flinging) ++record.flings;
          slipping = pc->slipping;
          flinging = pc->currentlyFlinging;
          record.lowestStamina = std::min(record.lowestStamina, pc->currentStamina);
          if (!gm->gameActive) return true;
          record.heightBefore = pc->climbedHeight;
          return false;
        },
        static_cast<int>(climber.EndTick())))
        << "the run is still on when the script ends, at " << pc->climbedHeight << " m";
    record.endTick = static_cast<int64_t>(t.GetEngine().GetTime().TickCount());
  }

  // The pieces of difficult terrain placed under the summit so far.
  int TerrainUnderTheSummit() {
    const auto& entries = SpawnLog::Of(t.GetEngine()).Entries();
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const auto& entry) {
      return entry.kind == "terrain" && entry.position.y < kSummit;
    }));
  }

  test::ClimbScript climber;
};

TEST_F(FixedHeightClimb, AScriptedClimberFlingsPastTheRockItCannotClimbToTheSummitAndIsPaid) {
  ClimbRecord climb;
  ASSERT_NO_FATAL_FAILURE(Climb(climb));
  engine::Engine& e = t.GetEngine();
  // The run started on the first tick, the one StartGame ran.
  const int64_t startTick = 1;

  EXPECT_GT(climber.TicksBetweenFlings(), pc->flingCooldownDuration / kTick)
      << "every fling of the script finds the fling recharged";
  EXPECT_GT(climb.lowestStamina, kSpentStamina) << "the script rests enough to keep its stamina";
  // So every slip was on the rock: the climb met difficult terrain and got past it.
  EXPECT_GT(TerrainUnderTheSummit(), 0) << SpawnLog::Of(e).ToJson().dump(1);
  EXPECT_GT(climb.slips, 0) << "the day's mountain puts slippery or unclimbable rock in the way";
  EXPECT_GT(climb.flings, 0);

  EXPECT_EQ(Main::instance->currentGameMode, GameMode::FixedHeight);
  EXPECT_LT(climb.heightBefore, kSummit) << "the summit ends the run on the spot";
  EXPECT_EQ(pc->climbedHeight, kSummit) << "the climb stops at the summit exactly";
  EXPECT_TRUE(gm->LastRunCompleted());
  EXPECT_EQ(gm->gameOverHeightClimbed, kSummit);
  EXPECT_EQ(gm->gameOverHeightRemaining, 0);
  // The run counted every tick from its first to the one that reached the top.
  EXPECT_NEAR(gm->gameOverTimeTaken, (climb.endTick - startTick + 1) * kTick, 1e-3);
  EXPECT_EQ(gm->totalCoinsCollected, Payout(gm->coinsCollectedFromPickups));
  EXPECT_EQ(SaveSystem(dir).LoadPlayerData().currency, gm->totalCoinsCollected);
  EXPECT_EQ(e.GetTime().TimeScale(), 0.0f) << "paused at the end of the run";

  // The completion screen comes after the game-over delay, which runs out on real time, and
  // shows the time the run took; its retry starts the next run in the same scene.
  t.Step(2);
  EXPECT_FALSE(test::ShowsLabel(t, "RETRY THE CLIMB")) << "too early: no screen yet";
  t.Step(120);
  EXPECT_TRUE(test::ShowsLabel(t, engine::FormatSeconds(gm->gameOverTimeTaken)))
      << "the completion screen shows the time taken";
  ASSERT_TRUE(test::PressControl(t, "RETRY THE CLIMB"));
  t.Step(3);
  EXPECT_TRUE(gm->gameActive);
  EXPECT_EQ(gm->Player()->climbedHeight, 0);
  EXPECT_EQ(e.GetTime().TimeScale(), 1.0f);
}

TEST_F(FixedHeightClimb, TheExecutableClimbsTheSameScriptOnTheSameDayToTheSameTick) {
  // The climb in this process says on which tick the summit comes.
  ClimbRecord climb;
  ASSERT_NO_FATAL_FAILURE(Climb(climb));
  const nlohmann::json spawns = SpawnLog::Of(t.GetEngine()).ToJson();

  testing::GameProcess game;
  const auto scriptFile = game.Dir() / "climb.txt";
  std::ofstream(scriptFile) << climber.Text();
  testing::GameRun run = game.RunHeadless(
      {"--scene", "GameScene", "--mode", "FixedHeight", "--size", "1080x1920", "--now", kDay,
       "--input", scriptFile.string(), "--ticks", std::to_string(climb.endTick)});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_TRUE(run.summary.contains("run")) << run.summary.dump(2);
  EXPECT_EQ(run.summary["ticks"], climb.endTick);
  EXPECT_EQ(run.summary["spawns"], spawns) << "the same mountain, piece for piece";
  const nlohmann::json& figures = run.summary["run"];
  EXPECT_EQ(figures["mode"], "FixedHeight");
  EXPECT_EQ(figures["gameActive"], false) << "over by the last tick";
  EXPECT_EQ(figures["fixedHeightGameComplete"], true);
  EXPECT_EQ(figures["gameOverHeightClimbed"], kSummit);
  EXPECT_EQ(figures["climbedHeight"], kSummit);
  // The scene starts on the first tick, so a run that lasted every tick ended on the last.
  EXPECT_NEAR(figures["gameOverTimeTaken"].get<double>(), climb.endTick * kTick, 1e-3);
  const int payout = Payout(figures["coinsCollectedFromPickups"].get<int>());
  EXPECT_EQ(figures["totalCoinsCollected"], payout);
  EXPECT_EQ(figures["currency"], payout);

  // Two seconds on, the completion screen shows the time the summary reports.
  testing::GameRun later = game.RunHeadless(
      {"--scene", "GameScene", "--mode", "FixedHeight", "--size", "1080x1920", "--now", kDay,
       "--input", scriptFile.string(), "--ticks", std::to_string(climb.endTick + 120)});
  ASSERT_EQ(later.exitCode, 0) << later.output;
  const std::string timeShown =
      engine::FormatSeconds(later.summary["run"]["gameOverTimeTaken"].get<double>());
  const nlohmann::json& labels = later.summary["ui"]["labels"];
  EXPECT_EQ(later.summary["ui"]["currentWidget"], "FixedHeightGameComplete");
  EXPECT_NE(std::find(labels.begin(), labels.end(), timeShown), labels.end())
      << timeShown << " not in " << labels.dump();
}

}  // namespace
}  // namespace handhold
