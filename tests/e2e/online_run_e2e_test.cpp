// Whole runs through the executables and a backend: an endless climb that ends on the mountain,
// its score on that day's board as the operator's report shows it, through the embedded backend
// and through handhold-backend on 127.0.0.1; offline; and a banned player.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "climb_script.h"
#include "e2e/backend_server_process.h"
#include "e2e/game_process.h"

namespace handhold {
namespace {

// Each test runs the game headless as a process of its own on a scripted climb and judges it by
// the JSON summary and the printed log. Where a score should land, a separate backend command then
// reads the board from the same database file, so the value the game says it sent is compared with
// the one that was stored. The fixture writes the script before the test body, and Play adds the
// launch arguments that the runs on a fixed date share.
constexpr const char* kDay = "2026-12-23T10:00:00Z";
// Must stay the date part of kDay: Play starts the game's clock at kDay, while Board looks the
// score up under this date.
constexpr const char* kDate = "2026-12-23";
// Long enough for the climb, the fall and the game-over delay with its submission.
constexpr int kTicks = 9000;

class OnlineRun : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ClimbScript climber;
    climber.pulls = 12;
    script = game.Dir() / "climb.txt";
    // The temporary stream closes at the end of the statement, so the whole script is on disk
    // before a game process opens it.
    std::ofstream(script) << climber.Text();
  }
  // Fixes the clock with --now, so it suits runs whose day must be kDate or whose score never
  // reaches a board; the extra arguments go last.
  testing::GameRun Play(std::vector<std::string> extra) {
    std::vector<std::string> args = {"--scene", "GameScene",     "--mode",  "Infinite",
                                     "--size",  "1080x1920",     "--now",   kDay,
                                     "--input", script.string(), "--ticks", std::to_string(kTicks)};
    args.insert(args.end(), extra.begin(), extra.end());
    return game.RunHeadless(args);
  }
  testing::GameProcess game;
  std::filesystem::path script;
};

// The operator's report of the run's day on `database`, for `playerId`.
testing::CommandResult Board(const std::filesystem::path& database, const std::string& playerId) {
  return testing::RunBackendCommand(
      {"board", "InfiniteClimb", "--day", kDate, "--player", playerId, "--db", database.string()});
}

// A failed ASSERT here returns from this helper only, and the calling test carries on with its
// next line.
void ExpectOnTheBoard(const nlohmann::json& summary, const std::filesystem::path& database) {
  const nlohmann::json& online = summary["online"];
  ASSERT_EQ(online["loginState"], "Logged in") << online.dump(2);
  const std::string playerId = online["playerId"];
  // Exactly one entry: a second would mean the same game over was submitted twice, and none would
  // leave nothing to index below.
  ASSERT_EQ(online["submissions"].size(), 1u) << online.dump(2);
  const nlohmann::json& submission = online["submissions"][0];
  // The score is the height in tenths of a metre, rounded down: 112.47 gives 1124. The product is
  // taken in float on purpose, as double can floor differently: 0.7f times 10 rounds to 7 in
  // float, but stays just below 7 in double and would give 6.
  const int score =
      static_cast<int>(std::floor(summary["run"]["gameOverHeightClimbed"].get<float>() * 10));
  EXPECT_GT(score, 0);
  EXPECT_EQ(submission["statistic"], "InfiniteClimb");
  EXPECT_EQ(submission["value"], score);
  EXPECT_EQ(submission["stored"], true);
  EXPECT_EQ(online["day"], 20810) << "2026-12-23 is day 20810 since 1970";
  const testing::CommandResult report = Board(database, playerId);
  EXPECT_EQ(report.exitCode, 0) << report.output;
  // The board's version is the day number checked above, and one player means this run's score is
  // alone there, which is why position 1 is expected next.
  EXPECT_NE(report.output.find(fmt::format("InfiniteClimb {} (version 20810): 1 player", kDate)),
            std::string::npos)
      << report.output;
  EXPECT_NE(report.output.find(fmt::format("player {}: position 1, value {}", playerId, score)),
            std::string::npos)
      << report.output;
}

TEST_F(OnlineRun, AnEndlessClimbLandsOnTheDaysBoardOfTheEmbeddedBackend) {
  const testing::GameRun run = Play({});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.summary["run"]["gameActive"], false) << "the climb ended on the mountain";
  // In lockstep the server's clock is the run's: the game over came 28.6 s into the run, and its
  // day check asked the time 1.4 s later.
  EXPECT_EQ(run.summary["online"]["lastServerTime"].get<std::string>().substr(0, 10), kDate);
  ExpectOnTheBoard(run.summary, game.Dir() / "data" / "backend.sqlite3");
  EXPECT_NE(run.output.find("SubmitScoreTimeCheck - Day is same"), std::string::npos);
}

// Leaves out Play and ExpectOnTheBoard, since both are tied to the fixed date and this server's
// day is whatever today is.
TEST_F(OnlineRun, AnEndlessClimbLandsOnTheDaysBoardOfHandholdBackend) {
  const auto database = game.Dir() / "server.sqlite3";
  const auto server = std::make_unique<testing::BackendServerProcess>(database);
  ASSERT_FALSE(server->Url().empty()) << "handhold-backend did not start";
  // The server keeps real time, so the game's device clock does too: its day is the server's.
  std::vector<std::string> args = {
      "--scene",   "GameScene",  "--mode",        "Infinite", "--size",
      "1080x1920", "--input",    script.string(), "--ticks",  std::to_string(kTicks),
      "--backend", server->Url()};
  const testing::GameRun run = game.RunHeadless(args);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json& online = run.summary["online"];
  ASSERT_EQ(online["loginState"], "Logged in") << run.output;
  ASSERT_EQ(online["submissions"].size(), 1u) << online.dump(2);
  EXPECT_EQ(online["submissions"][0]["stored"], true) << online.dump(2);
  // The first ten characters of the timestamp are its date, as 2026-12-23 in 2026-12-23T10:00:00Z,
  // the form --day takes.
  const std::string day = online["lastServerTime"].get<std::string>().substr(0, 10);
  const testing::CommandResult report =
      testing::RunBackendCommand({"board", "InfiniteClimb", "--day", day, "--player",
                                  online["playerId"], "--db", database.string()});
  EXPECT_EQ(report.exitCode, 0);
  EXPECT_NE(report.output.find(fmt::format("player {}: position 1, value {}",
                                           online["playerId"].get<std::string>(),
                                           online["submissions"][0]["value"].get<int>())),
            std::string::npos)
      << report.output;
}

TEST_F(OnlineRun, OfflineTheRunPlaysNothingIsSubmittedAndNoPopUpBlocks) {
  // Nothing listens on this port, so the login fails without leaving the machine.
  const std::string url = fmt::format("http://127.0.0.1:{}", testing::ClosedLoopbackPort());
  const testing::GameRun run = Play({"--backend", url});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.summary["run"]["gameActive"], false);
  // Shows that the climb itself went on as usual without a backend, rather than ending early.
  EXPECT_GT(run.summary["run"]["gameOverHeightClimbed"].get<float>(), 100.0f);
  const nlohmann::json& online = run.summary["online"];
  EXPECT_EQ(online["loginState"], "Offline");
  EXPECT_EQ(online["displayName"], "") << "offline is the empty name, not an absent one";
  // An unsent score still leaves an entry in the summary, with the reason it was dropped.
  ASSERT_EQ(online["submissions"].size(), 1u) << online.dump(2);
  EXPECT_EQ(online["submissions"][0]["sent"], false);
  EXPECT_EQ(online["submissions"][0]["dropped"], "offline");
  // The launch login fails quietly: no error pop-up waits to be closed.
  EXPECT_EQ(run.output.find("Network error!"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("Disconnected!"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("The backend login failed"), std::string::npos);
}

TEST_F(OnlineRun, ABannedPlayerStaysOffline) {
  const auto database = game.Dir() / "server.sqlite3";
  const auto server = std::make_unique<testing::BackendServerProcess>(database);
  ASSERT_FALSE(server->Url().empty());
  // A short run without a script, just long enough to log in and learn the player id that the ban
  // needs. The later run uses the same game fixture, and the test relies on it logging in as the
  // same player.
  const testing::GameRun first =
      game.RunHeadless({"--scene", "GameScene", "--ticks", "120", "--backend", server->Url()});
  ASSERT_EQ(first.summary["online"]["loginState"], "Logged in") << first.output;
  const std::string playerId = first.summary["online"]["playerId"];
  ASSERT_EQ(testing::RunBackendCommand({"ban", playerId, "--db", database.string()}).exitCode, 0);
  // A running server picks an operator's change up within a second.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  const testing::GameRun run = Play({"--backend", server->Url()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.summary["online"]["loginState"], "Offline");
  EXPECT_EQ(run.summary["online"]["submissions"][0]["dropped"], "offline");
  EXPECT_EQ(run.output.find("Disconnected!"), std::string::npos);
  // A ranked player's line reads "position 1, value ...", so the missing word means no score of
  // theirs is on the board.
  EXPECT_EQ(Board(database, playerId).output.find("position"), std::string::npos);
}

TEST_F(OnlineRun, DeveloperAidsWorkOnlyWithDevAndAnAidedRunIsNeverSubmitted) {
  std::stringstream climb;
  // The script is read in full first, because opening it for writing on the next line empties it.
  climb << std::ifstream(script).rdbuf();
  std::ofstream(script) << "5 key press F1\n" << climb.str();
  // The control run: the same key press without --dev must change nothing, so the drop in the
  // second run can only come from the flag.
  const testing::GameRun plain = Play({});
  ASSERT_EQ(plain.exitCode, 0) << plain.output;
  EXPECT_EQ(plain.output.find("Developer aid used"), std::string::npos);
  EXPECT_EQ(plain.summary["online"]["submissions"][0]["stored"], true);

  const testing::GameRun aided = Play({"--dev"});
  ASSERT_EQ(aided.exitCode, 0) << aided.output;
  EXPECT_NE(aided.output.find("Developer aid used: powerup keys"), std::string::npos);
  EXPECT_NE(aided.output.find("This run is not submitted: developer aids used (powerup keys)"),
            std::string::npos);
  const nlohmann::json& submission = aided.summary["online"]["submissions"][0];
  // The score is held back in the game itself and not refused by the backend, so it counts as
  // never sent.
  EXPECT_EQ(submission["sent"], false);
  EXPECT_EQ(submission["dropped"], "developer aids used (powerup keys)");
}

}  // namespace
}  // namespace handhold
