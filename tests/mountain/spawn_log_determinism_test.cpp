// A seeded mountain unfolds the same way for everyone: two headless runs of the game with the
// same mode, date and input report the same spawn log in their summaries, object for object and
// tick for tick; another date gives another mountain.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include <fmt/format.h>

#include "e2e/game_process.h"

namespace handhold {
namespace {

// A climber pulling itself up hand over hand with one finger, resting between pulls, so the view
// rises past the coins, herbs, powerups and difficult terrain and the hazards meet it.
std::string ClimbingInput() {
  std::string out;
  constexpr int kSteps = 8;
  constexpr int kPixelsPerStep = 54;
  for (int pull = 0; pull < 20; ++pull) {
    for (int hand = 0; hand < 2; ++hand) {
      const int x = hand == 0 ? 800 : 280;
      int tick = 30 + pull * (2 * (kSteps + 3) + 90) + hand * (kSteps + 3);
      int y = 1100;
      out += fmt::format("{} touch down 0 {} {}\n", tick, x, y);
      for (int step = 0; step < kSteps; ++step) {
        y -= kPixelsPerStep;
        out += fmt::format("{} touch move 0 {} {}\n", ++tick, x, y);
      }
      out += fmt::format("{} touch up 0 {} {}\n", ++tick, x, y);
    }
  }
  return out;
}

nlohmann::json SpawnsOfARun(const std::string& mode, const std::string& now) {
  testing::GameProcess game;
  const auto script = game.Dir() / "climb.txt";
  std::ofstream(script) << ClimbingInput();
  const testing::GameRun run =
      game.RunHeadless({"--scene", "GameScene", "--mode", mode, "--size", "1080x1920", "--now", now,
                        "--input", script.string(), "--ticks", "2700"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(run.summary.contains("spawns")) << run.summary.dump(2);
  return run.summary.value("spawns", nlohmann::json::array());
}

TEST(SpawnLogDeterminism, TheSameModeDateAndInputGiveTheSameSpawnsAnotherDateAnother) {
  for (const char* mode : {"Infinite", "FixedHeight"}) {
    SCOPED_TRACE(mode);
    const nlohmann::json first = SpawnsOfARun(mode, "2024-03-15T12:00:00Z");
    const nlohmann::json second = SpawnsOfARun(mode, "2024-03-15T18:30:00Z");
    std::set<std::string> kinds;
    for (const nlohmann::json& entry : first) kinds.insert(entry["kind"].get<std::string>());
    EXPECT_EQ(kinds,
              (std::set<std::string>{"rock", "coin", "bird", "herb", "powerup", "gust", "terrain"}))
        << first.dump(1);
    EXPECT_EQ(first, second) << "the same day's mountain";

    const nlohmann::json otherDay = SpawnsOfARun(mode, "2024-03-16T12:00:00Z");
    EXPECT_NE(first, otherDay);
  }
}

}  // namespace
}  // namespace handhold
