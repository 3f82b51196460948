// The executable's contract with scripts and testers: exit codes, the summary, screenshots.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "e2e/game_process.h"

namespace handhold::testing {
namespace {

TEST(GameCommandLine, BadArgumentsExitWithTwoAndNameTheArgument) {
  GameProcess game;
  struct Case {
    std::vector<std::string> args;
    std::string mentioned;
  };
  // Four cases look for the option's name in the output. The date and the folder are well-formed
  // values refused for what they are, so those two look for the reason instead.
  for (const Case& c : {Case{{"--bogus"}, "--bogus"}, Case{{"--ticks", "many"}, "--ticks"},
                        Case{{"--size", "10"}, "--size"},
                        Case{{"--now", "2300-01-01T00:00:00Z"}, "the span the clock holds"},
                        Case{{"--input", game.Dir().string()}, "is a folder"},
                        Case{{"--log-level", "loud"}, "--log-level"}}) {
    GameRun run = game.Run(c.args);
    EXPECT_EQ(run.exitCode, 2) << c.args[0];
    EXPECT_NE(run.output.find(c.mentioned), std::string::npos) << run.output;
  }
}

TEST(GameCommandLine, HelpListsOptionsAndSucceeds) {
  for (const char* help : {"--help", "-h"}) {
    // Each spelling gets a new GameProcess, so neither run can lean on the other.
    GameRun run = GameProcess().Run({help});
    EXPECT_EQ(run.exitCode, 0) << help;
    EXPECT_NE(run.output.find("--screenshot"), std::string::npos) << help;
  }
}

TEST(GameCommandLine, VersionNamesTheGameAndItsBuild) {
  GameRun run = GameProcess().Run({"--version"});
  EXPECT_EQ(run.exitCode, 0);
  // "handhold 0.1-g6a0467a": the name, a space, a version starting with a digit, one line.
  ASSERT_GT(run.output.size(), 11u) << run.output;
  EXPECT_EQ(run.output.substr(0, 9), "handhold ") << run.output;
  // "handhold " takes indexes 0 to 8, so index 9 is the version's first character; the size check
  // above keeps this read in range.
  EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(run.output[9]))) << run.output;
  // The first newline must also be the last character. Output with a second line fails, and so
  // does output with no newline, since npos never equals size() - 1.
  EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
}

TEST(GameCommandLine, WithoutADisplayItSaysSoAndExitsInsteadOfPlayingUnseen) {
  GameProcess game;
  // The arguments are valid, so the exit code expected is 1 and not the 2 of a bad argument. The
  // message has to name the way out, --headless, and no renderer line may appear before the exit.
  GameRun run = game.RunWithoutDisplay(
      {"--data-dir", (game.Dir() / "data").string(), "--ticks", "36000", "--scene", "hello"});
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("no display"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("Renderer:"), std::string::npos) << run.output;
  // The same machine runs it headless.
  GameRun headless = game.RunHeadless({"--scene", "hello", "--ticks", "2"});
  EXPECT_EQ(headless.exitCode, 0) << headless.output;
}

// Both ways a screenshot can be lost fail the run, with the summary still written.
TEST(GameHeadless, AScreenshotNotWrittenFailsTheRun) {
  GameProcess game;
  struct Case {
    std::string shot;
    std::string mustSay;
  };
  // In the first case tick 5 falls within the ten-tick run but its folder does not exist, so the
  // write fails. In the second the folder exists but tick 50 is never reached.
  const Case cases[] = {
      {"5:" + (game.Dir() / "no-such-folder" / "shot.png").string(),
       "screenshot of tick 5 could not be written to " +
           (game.Dir() / "no-such-folder" / "shot.png").string()},
      {"50:" + (game.Dir() / "late.png").string(),
       "screenshot of tick 50 was not taken: the run ended at tick 10"},
  };
  for (const Case& c : cases) {
    GameRun run = game.RunHeadless({"--scene", "hello", "--ticks", "10", "--screenshot", c.shot});
    EXPECT_EQ(run.exitCode, 1) << c.shot;
    EXPECT_NE(run.output.find(c.mustSay), std::string::npos) << run.output;
    // A summary without "ticks" reads as 0 and fails here, so this also shows that the run went
    // its full length despite the lost picture.
    EXPECT_EQ(run.summary.value("ticks", 0), 10) << c.shot;
  }
}

// The terrain spawner's developer lines are written at debug level: --log-level lets them through.
TEST(GameHeadless, LogLevelDecidesWhichLinesReachTheLog) {
  GameProcess game;
  struct Case {
    std::vector<std::string> level;
    bool debugLines;
    bool infoLines;
  };
  // An empty level means the option is left out, which tests the default: info lines but no debug
  // ones. The trace case also covers the --option=value spelling.
  const Case cases[] = {{{}, false, true},
                        {{"--log-level", "debug"}, true, true},
                        {{"--log-level=trace"}, true, true},
                        {{"--log-level", "warn"}, false, false}};
  for (const Case& c : cases) {
    const auto log = game.Dir() / "game.log";
    // The cases share one log path, so the file is removed first and only lines from this run can
    // be found.
    std::filesystem::remove(log);
    std::vector<std::string> args = {"--scene", "GameScene", "--ticks",
                                     "30",      "--log",     log.string()};
    args.insert(args.end(), c.level.begin(), c.level.end());
    GameRun run = game.RunHeadless(args);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(log);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    // back() on an empty vector is undefined, so the case without the option gets a name of its
    // own.
    const std::string what = c.level.empty() ? "default" : c.level.back();
    EXPECT_EQ(text.find("[debug] spawn dif terrain") != std::string::npos, c.debugLines) << what;
    EXPECT_EQ(text.find("[info]") != std::string::npos, c.infoLines) << what;
  }
}

TEST(GameCommandLine, UnknownSceneIsRefused) {
  GameRun run = GameProcess().RunHeadless({"--scene", "NoSuchScene", "--ticks", "1"});
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.output.find("NoSuchScene"), std::string::npos);
}

TEST(GameHeadless, RunsTheTicksAskedAndWritesSummaryAndScreenshot) {
  GameProcess game;
  const auto shot = game.Dir() / "shot.png";
  GameRun run = game.RunHeadless(
      {"--scene", "hello", "--ticks", "90", "--screenshot", "60:" + shot.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.summary.value("ticks", 0), 90);
  EXPECT_EQ(run.summary.value("scene", ""), "hello");
  EXPECT_TRUE(run.summary.contains("stateHash"));
  EXPECT_TRUE(std::filesystem::exists(shot));
  // The game's data folder lies inside the test's own folder, and a run creates the device id
  // there.
  EXPECT_TRUE(std::filesystem::exists(game.Dir() / "data" / "device_id"));
}

}  // namespace
}  // namespace handhold::testing

namespace handhold::testing {
namespace {

TEST(GameHeadless, SameSceneAndInputGiveTheSameStateInTwoProcesses) {
  GameProcess game;
  const auto script = game.Dir() / "input.txt";
  {
    // The inner block closes the stream, so the whole script is on disk before the game opens it.
    std::ofstream out(script);
    out << "# a drag and a key, so input takes part in the hash\n"
           "10 touch down 0 100 200\n20 touch move 0 120 260\n30 touch up 0 120 260\n"
           "40 key press Space\n";
  }
  const std::vector<std::string> args = {"--scene", "demo",    "--ticks",
                                         "2000",    "--input", script.string()};
  GameRun first = game.RunHeadless(args);
  GameRun second = game.RunHeadless(args);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  ASSERT_EQ(second.exitCode, 0) << second.output;
  // The two defaults differ on purpose: if both summaries lacked the hash, equal defaults would
  // let the comparison pass.
  EXPECT_EQ(first.summary.value("stateHash", "a"), second.summary.value("stateHash", "b"));
  // This run is one tick shorter and has no input script. Its different hash shows that the value
  // follows the state and is not a constant.
  GameRun shorter = game.RunHeadless({"--scene", "demo", "--ticks", "1999"});
  EXPECT_NE(first.summary.value("stateHash", "a"), shorter.summary.value("stateHash", "b"));
}

}  // namespace
}  // namespace handhold::testing

namespace handhold::testing {
namespace {

TEST(GameHeadless, AClimbReplayedFromTheSameScriptEndsInTheSameState) {
  GameProcess game;
  const auto script = game.Dir() / "climb.txt";
  {
    std::ofstream out(script);
    // Alternate hands on a 540 x 960 screen: land high, drag down, let go.
    int tick = 20;
    // Pull 0 touches down at tick 20 on y 600, moves through 560, 520, 480 and 440 on ticks 21 to
    // 24, and lifts at 25. The next starts at 44 on the other half; the last lifts at 145, well
    // before the run ends at tick 400.
    for (int pull = 0; pull < 6; ++pull, tick += 24) {
      const int x = pull % 2 ? 135 : 405;
      out << tick << " touch down 0 " << x << " 600\n";
      for (int s = 1; s <= 4; ++s)
        out << tick + s << " touch move 0 " << x << " " << 600 - 40 * s << "\n";
      out << tick + 5 << " touch up 0 " << x << " 440\n";
    }
  }
  // The clock is pinned with --now so that both processes start from the same instant, whenever
  // the test is run.
  const std::vector<std::string> args = {
      "--scene", "GameScene",    "--mode", "Infinite",
      "--ticks", "400",          "--now",  "2026-12-23T10:00:00Z",
      "--input", script.string()};
  GameRun first = game.RunHeadless(args);
  GameRun second = game.RunHeadless(args);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  ASSERT_EQ(second.exitCode, 0) << second.output;
  // Two climbers that never moved would match as well, so the script must first be shown to have
  // gained height.
  EXPECT_GT(first.summary["run"].value("climbedHeight", 0.0), 0.0) << first.summary.dump();
  EXPECT_EQ(first.summary.value("stateHash", "a"), second.summary.value("stateHash", "b"));
}

TEST(GameHeadless, DrawingTheFramesForScreenshotsLeavesTheRunAsItIs) {
  // A run without screenshots draws nothing at all; with them every picture is loaded and drawn.
  GameProcess game;
  const auto script = game.Dir() / "climb.txt";
  {
    std::ofstream out(script);
    // Up is held from tick 20 to 200 and Space follows at 240, so the climber is driven by keys
    // here, not by touch.
    out << "20 key down Up\n200 key up Up\n240 key press Space\n";
  }
  const std::vector<std::string> args = {
      "--scene", "GameScene",    "--mode", "FixedHeight",
      "--ticks", "600",          "--now",  "2026-12-23T10:00:00Z",
      "--input", script.string()};
  GameRun undrawn = game.RunHeadless(args);
  std::vector<std::string> drawnArgs = args;
  // Only the first entry spells out std::pair; the list's element type is deduced from it. The
  // ticks spread over the run, with 599 just inside its 600.
  for (const auto& [tick, file] : {std::pair{100, "a.png"}, {300, "b.png"}, {599, "c.png"}}) {
    drawnArgs.push_back("--screenshot");
    drawnArgs.push_back(std::to_string(tick) + ":" + (game.Dir() / file).string());
  }
  GameRun drawn = game.RunHeadless(drawnArgs);
  ASSERT_EQ(undrawn.exitCode, 0) << undrawn.output;
  ASSERT_EQ(drawn.exitCode, 0) << drawn.output;
  // The last picture proves that drawing still worked near the end; without it the comparison
  // below could be between two undrawn runs.
  EXPECT_TRUE(std::filesystem::exists(game.Dir() / "c.png"));
  EXPECT_EQ(undrawn.summary.value("stateHash", "a"), drawn.summary.value("stateHash", "b"));
  // Spawns are compared apart from the hash, so a difference in them shows up by itself in the
  // failure message.
  EXPECT_EQ(undrawn.summary["spawns"], drawn.summary["spawns"]);
}

}  // namespace
}  // namespace handhold::testing
