// Replays through the executable: a run recorded with --record and played with --replay ends as
// it did, in every mode, across a retry and at another screen size; and the simulation id moves
// whenever the simulation does.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "climb_script.h"
#include "e2e/game_process.h"
#include "engine/core/simulation_id.h"
#include "engine/input/replay.h"

namespace handhold::testing {
namespace {

constexpr const char* kDay = "2024-03-15T12:00:00Z";

struct RecordedCase {
  const char* name;
  std::vector<std::string> launch;  // scene, mode, --dev
  std::string script;
  int ticks;
  double minClimb;  // what the recorded run climbs at least, so the replay has something to do
};

std::string FlingingClimb(int pulls) {
  test::ClimbScript climb;
  climb.pulls = pulls;
  climb.firstFlingPull = 1;
  climb.flingEvery = 2;
  return climb.Text();
}

std::vector<std::string> Args(const RecordedCase& c, const std::string& size,
                              const std::filesystem::path& script,
                              const std::filesystem::path& replay) {
  std::vector<std::string> args = c.launch;
  args.insert(args.end(), {"--size", size, "--now", kDay, "--input", script.string(), "--ticks",
                           std::to_string(c.ticks), "--record", replay.string()});
  return args;
}

const std::vector<RecordedCase>& Cases() {
  static const std::vector<RecordedCase> cases = {
      // Long enough for coins, rocks, birds and a gust; the flings end by a second Space.
      {"endless climb",
       {"--scene", "GameScene", "--mode", "Infinite"},
       FlingingClimb(10),
       1500,
       3.0},
      {"timed climb",
       {"--scene", "GameScene", "--mode", "FixedHeight"},
       FlingingClimb(8),
       1200,
       3.0},
      // Two developer hits kill the climber; the end screen's retry is a touch in the replay.
      {"a retry",
       {"--scene", "GameScene", "--mode", "Infinite", "--dev"},
       "30 key press Z\n40 key press Z\n160 ui click \"RETRY THE CLIMB\"\n"
       "200 touch down 0 800 "
       "400\n201 touch move 0 800 300\n202 touch move 0 800 200\n203 touch up 0 800 200\n",
       400,
       0.0},
  };
  return cases;
}

TEST(ReplayE2E, AReplayedRunEndsAsTheRecordedOneInEveryCase) {
  GameProcess game;
  for (const RecordedCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const auto script = game.Dir() / "script.txt";
    const auto replay = game.Dir() / "run.replay";
    std::ofstream(script) << c.script;
    const GameRun recorded = game.RunHeadless(Args(c, "1080x1920", script, replay));
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    ASSERT_GE(recorded.summary["run"].value("climbedHeight", 0.0), c.minClimb);
    // Only the replay: its launch, date, screen and length come from the file.
    const GameRun replayed = game.RunHeadless({"--replay", replay.string()});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    EXPECT_EQ(replayed.summary["ticks"], c.ticks);
    EXPECT_EQ(replayed.summary["stateHash"], recorded.summary["stateHash"]);
    EXPECT_EQ(replayed.summary["run"], recorded.summary["run"]);
    EXPECT_EQ(replayed.summary["spawns"], recorded.summary["spawns"]);
  }
}

TEST(ReplayE2E, ARunRecordedAtHalfSizeReplaysAtFullSizeToTheSameClimb) {
  GameProcess game;
  const RecordedCase& c = Cases()[0];
  const auto script = game.Dir() / "script.txt";
  const auto replay = game.Dir() / "run.replay";
  // The climb script's pixels are for 1080 x 1920; at half size the same pulls are half as long.
  test::ClimbScript half;
  half.stepPixels /= 2;
  std::ofstream(script) << half.Text();
  RecordedCase small = c;
  small.ticks = 900;
  const GameRun recorded = game.RunHeadless(Args(small, "540x960", script, replay));
  ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
  ASSERT_GT(recorded.summary["run"].value("climbedHeight", 0.0), 3.0) << recorded.output;
  const GameRun replayed = game.RunHeadless({"--replay", replay.string(), "--size", "1080x1920"});
  ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
  EXPECT_EQ(replayed.summary["run"], recorded.summary["run"]);
  EXPECT_EQ(replayed.summary["spawns"], recorded.summary["spawns"]);
}

TEST(ReplayE2E, AReplayOfAnotherSimulationOrADamagedOneIsRefused) {
  GameProcess game;
  const auto damaged = game.Dir() / "damaged.replay";
  std::ofstream(damaged) << "HHRP\x01garbage";
  const GameRun run = game.RunHeadless({"--replay", damaged.string()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("cannot be played (malformed)"), std::string::npos) << run.output;

  engine::Replay old;
  old.header.simulationId = "handhold-sim-old";
  old.header.ticks = 10;
  const auto oldFile = game.Dir() / "old.replay";
  ASSERT_TRUE(engine::SaveReplay(old, oldFile.string(), nullptr));
  const GameRun oldRun = game.RunHeadless({"--replay", oldFile.string()});
  EXPECT_EQ(oldRun.exitCode, 1);
  EXPECT_NE(oldRun.output.find("was recorded by simulation handhold-sim-old"), std::string::npos)
      << oldRun.output;
}

// The golden run: a fixed climb's state hash, keyed by the simulation id. When a change moves the
// hash, give the simulation a new id (src/engine/core/simulation_id.h) and put the new pair here,
// so replays of the old simulation are refused instead of verified wrongly.
TEST(ReplayE2E, TheGoldenRunsStateHashMovesOnlyWithTheSimulationId) {
  struct Golden {
    const char* simulationId;
    const char* stateHash;
  };
  const Golden golden = {"handhold-sim-2026.12.25-1", "1f331d95480f736b"};
  GameProcess game;
  const auto script = game.Dir() / "script.txt";
  std::ofstream(script) << FlingingClimb(4);
  const GameRun run =
      game.RunHeadless({"--scene", "GameScene", "--mode", "Infinite", "--size", "1080x1920",
                        "--now", kDay, "--input", script.string(), "--ticks", "600"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string hash = run.summary.value("stateHash", "");
  if (engine::kSimulationId == golden.simulationId) {
    EXPECT_EQ(hash, golden.stateHash)
        << "the simulation changed: give it a new id in src/engine/core/simulation_id.h and put "
           "the id and this hash in the golden pair";
  } else {
    EXPECT_NE(hash, golden.stateHash) << "a new simulation id needs its own golden hash";
    ADD_FAILURE() << "the simulation id moved to " << engine::kSimulationId
                  << ": put it and its hash " << hash << " in the golden pair";
  }
}

}  // namespace
}  // namespace handhold::testing
