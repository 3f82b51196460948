// The daily challenge through the executable against a handhold-backend of its own whose clock
// starts on a chosen instant: on a Wednesday a fresh player names themself and plays the day's
// 360 m mountain from the timed menu with a try to spare, the second try leaves none, and the
// third press offers the video, which, watched to the end, starts a run without spending; at
// 23:55:00 the press is refused and nothing is spent.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "e2e/backend_server_process.h"
#include "e2e/game_process.h"

namespace handhold {
namespace {

bool Shows(const nlohmann::json& summary, const std::string& label) {
  for (const auto& shown : summary["ui"]["labels"]) {
    if (shown == label) return true;
  }
  return false;
}

std::vector<std::string> Outcomes(const nlohmann::json& summary) {
  std::vector<std::string> out;
  for (const auto& press : summary["challenge"]["presses"]) out.push_back(press["outcome"]);
  return out;
}

class ChallengeE2e : public ::testing::Test {
 protected:
  // Starts the server with its clock at `serverTime`; the game's clock starts there too.
  void Serve(const std::string& serverTime) {
    now = serverTime;
    server = std::make_unique<testing::BackendServerProcess>(
        game.Dir() / "server.db", 0, std::vector<std::string>{"--clock-start", serverTime});
    ASSERT_FALSE(server->Url().empty()) << "handhold-backend did not start";
  }
  // Presses each label at its tick, then runs `after` ticks more.
  testing::GameRun Play(const std::vector<std::pair<int, std::string>>& clicks, int after) {
    std::ofstream script(game.Dir() / "challenge.txt");
    for (const auto& [tick, label] : clicks) script << tick << " ui click \"" << label << "\"\n";
    script.close();
    const int ticks = clicks.back().first + after;
    return game.RunHeadless({"--size", "1080x1920", "--backend", server->Url(), "--now", now,
                             "--ticks", std::to_string(ticks), "--input",
                             (game.Dir() / "challenge.txt").string()});
  }

  testing::GameProcess game;
  std::unique_ptr<testing::BackendServerProcess> server;
  std::string now;
};

TEST_F(ChallengeE2e, OnAWednesdayTwoTriesThenTheVideoStartsARunWithoutSpending) {
  ASSERT_NO_FATAL_FAILURE(Serve("2026-12-23T10:00:00Z"));
  // A fresh player: the name chooser, the one-time welcome, then the timed menu's challenge.
  const testing::GameRun first = Play(
      {{120, "CONFIRM"}, {240, "NOT NOW"}, {360, "TIMED CLIMB"}, {480, "PLAY DAILY CHALLENGE"}},
      300);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_EQ(first.summary["scene"], "GameScene");
  EXPECT_EQ(first.summary["run"]["mode"], "FixedHeight");
  EXPECT_EQ(first.summary["run"]["mountainHeight"], 360);
  EXPECT_EQ(first.summary["run"]["baseSeed"], 357 * 2026) << "23 December's seed";
  EXPECT_EQ(first.summary["challenge"]["dailyTries"], 1);
  EXPECT_EQ(Outcomes(first.summary), std::vector<std::string>{"played a try"});

  const testing::GameRun second = Play({{120, "TIMED CLIMB"}, {240, "PLAY DAILY CHALLENGE"}}, 300);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_EQ(second.summary["scene"], "GameScene");
  EXPECT_EQ(second.summary["challenge"]["dailyTries"], 0);

  // The third press asks first; the card's CLOSE after its five seconds is a video watched.
  const testing::GameRun third = Play(
      {{120, "TIMED CLIMB"}, {240, "PLAY DAILY CHALLENGE"}, {360, "Watch ad!"}, {720, "CLOSE"}},
      300);
  ASSERT_EQ(third.exitCode, 0) << third.output;
  EXPECT_EQ(third.summary["scene"], "GameScene");
  EXPECT_EQ(third.summary["run"]["mountainHeight"], 360);
  EXPECT_EQ(third.summary["challenge"]["dailyTries"], 0) << "a video's run spends no try";
  EXPECT_EQ(Outcomes(third.summary),
            (std::vector<std::string>{"offered the advert", "advert watched"}));
}

TEST_F(ChallengeE2e, AtFiveToMidnightThePressIsRefusedAndNothingIsSpent) {
  ASSERT_NO_FATAL_FAILURE(Serve("2026-12-23T23:55:00Z"));
  const testing::GameRun run = Play(
      {{120, "CONFIRM"}, {240, "NOT NOW"}, {360, "TIMED CLIMB"}, {480, "PLAY DAILY CHALLENGE"}},
      120);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.summary["scene"], "MainMenuScene");
  EXPECT_TRUE(Shows(run.summary, "Challenge about to Reset!")) << run.summary["ui"].dump(1);
  EXPECT_EQ(run.summary["challenge"]["dailyTries"], 2) << "refilled for the day, none spent";
  EXPECT_EQ(Outcomes(run.summary), std::vector<std::string>{"refused: about to reset"});
}

}  // namespace
}  // namespace handhold
