// The menus through the executable: a fresh install opens on the title with the welcome; online
// without a name the chooser comes first and its pick lands on the backend and in the save; the
// leaderboard of a handhold-backend seeded with eight players pages and finds the player's row;
// the previous tab of a fresh board says nobody has climbed it; offline, the reconnect button logs
// in once a server is up.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "e2e/backend_server_process.h"
#include "e2e/game_process.h"
#include "online/transport/backend_client.h"
#include "online/transport/http_transport.h"

namespace handhold {
namespace {

bool Shows(const nlohmann::json& summary, const std::string& label) {
  for (const auto& shown : summary["ui"]["labels"]) {
    if (shown == label) return true;
  }
  return false;
}

// One seeded player: logs in with its own id over HTTP, takes a name and stores a score.
void Seed(const std::string& url, const std::string& customId,
          const std::optional<std::string>& name, int infiniteScore) {
  BackendClient client(std::make_unique<HttpTransport>(url));
  int answers = 0;
  bool failed = false;
  auto wait = [&](int expected) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (answers < expected && std::chrono::steady_clock::now() < deadline) {
      if (client.DeliverPending() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(answers, expected) << "the backend did not answer";
    ASSERT_FALSE(failed) << "seeding " << customId << " failed";
  };
  auto fail = [&](const backend::BackendFailure&) {
    failed = true;
    ++answers;
  };
  client.Send(
      backend::LoginRequest{backend::kHandholdTitleId, customId, true, true},
      [&](const backend::LoginResult&) { ++answers; }, fail);
  wait(1);
  int expected = 1;
  if (name) {
    client.Send(
        backend::UpdateDisplayNameRequest{*name},
        [&](const backend::UpdateDisplayNameResult&) { ++answers; }, fail);
    wait(++expected);
  }
  client.Send(
      backend::UpdateStatisticsRequest{{backend::StatisticUpdate{"InfiniteClimb", infiniteScore}}},
      [&](const backend::UpdateStatisticsResult&) { ++answers; }, fail);
  wait(++expected);
}

class Menus : public ::testing::Test {
 protected:
  testing::GameRun Play(const std::vector<std::string>& clicks, const std::string& url,
                        int ticks = 0) {
    std::ofstream script(game.Dir() / "menu.txt");
    int tick = 120;
    for (const std::string& label : clicks) {
      script << tick << " ui click \"" << label << "\"\n";
      tick += 120;
    }
    script.close();
    std::vector<std::string> args = {"--size",    "1080x1920",
                                     "--ticks",   std::to_string(ticks > 0 ? ticks : tick + 60),
                                     "--backend", url};
    if (!clicks.empty()) {
      args.push_back("--input");
      args.push_back((game.Dir() / "menu.txt").string());
    }
    return game.RunHeadless(args);
  }

  testing::GameProcess game;
};

TEST_F(Menus, AFreshInstallOpensOnTheTitleWithTheWelcomeOnce) {
  const std::string offline = fmt::format("http://127.0.0.1:{}", testing::ClosedLoopbackPort());
  const testing::GameRun first = Play({}, offline, 90);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_EQ(first.summary["scene"], "MainMenuScene");
  EXPECT_EQ(first.summary["ui"]["widgetsShown"], nlohmann::json::array({"MainMenu"}));
  EXPECT_TRUE(Shows(first.summary, "WELCOME!"));
  EXPECT_TRUE(Shows(first.summary, "RECONNECT")) << "offline, the reconnect button is up";
  EXPECT_EQ(first.summary["playerData"]["introMessageShown"], true);

  const testing::GameRun second = Play({}, offline, 90);
  EXPECT_TRUE(Shows(second.summary, "INFINITE CLIMB"));
  EXPECT_FALSE(Shows(second.summary, "WELCOME!"));
}

TEST_F(Menus, OnlineWithoutANameTheChooserComesFirstAndItsPickIsKept) {
  const auto server = std::make_unique<testing::BackendServerProcess>(game.Dir() / "server.db");
  ASSERT_FALSE(server->Url().empty()) << "handhold-backend did not start";
  const testing::GameRun chooser = Play({}, server->Url(), 90);
  ASSERT_EQ(chooser.summary["ui"]["widgetsShown"], nlohmann::json::array({"PlayfabNameChooser"}))
      << chooser.output;

  const testing::GameRun named = Play({"CONFIRM"}, server->Url());
  ASSERT_EQ(named.exitCode, 0) << named.output;
  const std::string name = named.summary["playerData"]["playerName"];
  EXPECT_NE(name, "Unnamed Climber");
  EXPECT_NE(name.find(" Climbing "), std::string::npos) << name;
  EXPECT_EQ(named.summary["online"]["displayName"], name);
  EXPECT_EQ(named.summary["ui"]["currentWidget"], "MainMenu");

  // The next launch gets the name back from the backend and goes straight to the title.
  const testing::GameRun again = Play({}, server->Url(), 90);
  EXPECT_EQ(again.summary["online"]["displayName"], name);
  EXPECT_EQ(again.summary["ui"]["widgetsShown"], nlohmann::json::array({"MainMenu"}));
}

TEST_F(Menus, TheLeaderboardPagesAndFindsThePlayersRow) {
  const auto server = std::make_unique<testing::BackendServerProcess>(game.Dir() / "server.db");
  ASSERT_FALSE(server->Url().empty()) << "handhold-backend did not start";
  // The game's own account first, named through the chooser.
  const testing::GameRun named = Play({"CONFIRM"}, server->Url());
  ASSERT_EQ(named.exitCode, 0) << named.output;
  std::string deviceId;
  std::ifstream(game.Dir() / "data" / "device_id") >> deviceId;
  ASSERT_FALSE(deviceId.empty());
  for (int i = 0; i < 8; ++i) {
    Seed(server->Url(), fmt::format("seed-player-{}", i), fmt::format("Seed Climber {}", i + 1),
         10000 - 1000 * i);
  }
  // The player is ninth, with 150.0 m.
  Seed(server->Url(), deviceId, std::nullopt, 1500);

  const testing::GameRun top = Play({"BOARDS"}, server->Url());
  const nlohmann::json& board = top.summary["leaderboard"];
  ASSERT_EQ(board["rows"].size(), 6u) << top.summary.dump(1);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(board["rows"][i]["position"], std::to_string(i + 1));
    EXPECT_EQ(board["rows"][i]["name"], fmt::format("Seed Climber {}", i + 1));
  }
  EXPECT_EQ(board["rows"][0]["score"], "1,000.0");
  EXPECT_EQ(board["reachedBottom"], false);
  EXPECT_EQ(board["tab"], "current");

  const testing::GameRun down = Play({"BOARDS", "DOWN"}, server->Url());
  const nlohmann::json& next = down.summary["leaderboard"];
  EXPECT_EQ(next["firstPosition"], 6);
  EXPECT_EQ(next["reachedBottom"], true);
  EXPECT_EQ(next["rows"][0]["position"], "7");
  EXPECT_EQ(next["rows"][2]["position"], "9");
  EXPECT_EQ(next["rows"][2]["player"], true);
  EXPECT_EQ(next["rows"][3]["name"], "");

  const testing::GameRun you = Play({"BOARDS", "YOU"}, server->Url());
  const nlohmann::json& mine = you.summary["leaderboard"];
  bool found = false;
  for (const auto& row : mine["rows"]) {
    if (row["player"] == true) {
      found = true;
      EXPECT_EQ(row["position"], "9");
      EXPECT_EQ(row["name"], named.summary["playerData"]["playerName"]);
      EXPECT_EQ(row["score"], "150.0");
    }
  }
  EXPECT_TRUE(found) << mine.dump(1);
}

TEST_F(Menus, ThePreviousTabOfAFreshBoardSaysNobodyClimbedIt) {
  const auto server = std::make_unique<testing::BackendServerProcess>(game.Dir() / "server.db");
  ASSERT_FALSE(server->Url().empty()) << "handhold-backend did not start";
  ASSERT_EQ(Play({"CONFIRM"}, server->Url()).exitCode, 0);
  const testing::GameRun run = Play({"BOARDS", "PREVIOUS"}, server->Url());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.summary["leaderboard"]["tab"], "previous");
  EXPECT_EQ(run.summary["leaderboard"]["loading"], false);
  EXPECT_TRUE(Shows(run.summary, "Nobody has climbed this board yet")) << run.summary["ui"].dump(1);
}

// A first launch offline, on a port chosen in advance: the welcome is answered, the reconnect
// button is up, and once handhold-backend has been started there while the game runs, RECONNECT
// logs the game in. A window, so the game's ticks follow real time while the server starts.
TEST_F(Menus, OfflineTheReconnectButtonLogsInOnceTheServerIsStarted) {
  const int port = testing::ClosedLoopbackPort();
  ASSERT_NE(port, 0);
  std::ofstream(game.Dir() / "reconnect.txt") << "240 ui click \"NOT NOW\"\n"
                                                 "600 ui click \"RECONNECT\"\n";
  testing::GameRun run;
  std::thread playing([&] {
    run = game.RunWindowed({"--size", "540x960", "--ticks", "700", "--backend",
                            fmt::format("http://127.0.0.1:{}", port), "--input",
                            (game.Dir() / "reconnect.txt").string()});
  });
  // The welcome marks the save as it opens, and it opens once the login has failed: from then
  // on the game is up and offline.
  const auto save = game.Dir() / "data" / "playerdata.sav";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!std::filesystem::exists(save) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  const bool gameUp = std::filesystem::exists(save);
  const auto upAt = std::chrono::steady_clock::now();
  std::unique_ptr<testing::BackendServerProcess> server;
  if (gameUp) {
    server = std::make_unique<testing::BackendServerProcess>(game.Dir() / "server.db", port);
  }
  const auto serverAfter = std::chrono::steady_clock::now() - upAt;
  playing.join();
  ASSERT_TRUE(gameUp) << run.output;
  ASSERT_NE(server->Url(), "") << "handhold-backend did not start on port " << port;
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Reconnecting to the backend"), std::string::npos) << run.output;
  // The click comes 10 s after the first frame, long after the server is up.
  EXPECT_EQ(run.summary["online"]["loginState"], "Logged in")
      << "the server was up "
      << std::chrono::duration_cast<std::chrono::milliseconds>(serverAfter).count()
      << " ms after the game\n"
      << run.output;
  EXPECT_NE(run.summary["online"]["playerId"], "");
  EXPECT_FALSE(Shows(run.summary, "RECONNECT")) << "online, the button is gone";
  EXPECT_FALSE(Shows(run.summary, "WELCOME!"));
}

// Offline on a Wednesday: the timed climb's menu says so, and its play button climbs that date's
// 360 m mountain.
TEST_F(Menus, TheTimedMenuStartsTheDaysMountainOffline) {
  const std::string offline = fmt::format("http://127.0.0.1:{}", testing::ClosedLoopbackPort());
  // A first launch shows the welcome once; the climb starts from the second.
  ASSERT_EQ(Play({}, offline, 90).exitCode, 0);
  std::ofstream(game.Dir() / "timed.txt") << "240 ui click \"TIMED CLIMB\"\n"
                                             "360 ui click \"CLIMB!\"\n";
  const std::vector<std::string> common = {"--size",    "1080x1920",
                                           "--backend", offline,
                                           "--now",     "2026-12-23T10:00:00Z",
                                           "--input",   (game.Dir() / "timed.txt").string()};
  std::vector<std::string> atMenu = common;
  atMenu.insert(atMenu.end(), {"--ticks", "340"});
  const testing::GameRun menu = game.RunHeadless(atMenu);
  ASSERT_EQ(menu.exitCode, 0) << menu.output;
  EXPECT_EQ(menu.summary["ui"]["currentWidget"], "ModeSelectTimed");
  EXPECT_TRUE(Shows(menu.summary, "Offline Climber"));

  std::vector<std::string> climbing = common;
  climbing.insert(climbing.end(), {"--ticks", "600"});
  const testing::GameRun run = game.RunHeadless(climbing);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.summary["scene"], "GameScene");
  EXPECT_EQ(run.summary["run"]["mode"], "FixedHeight");
  EXPECT_EQ(run.summary["run"]["mountainHeight"], 360);
  EXPECT_EQ(run.summary["run"]["gameActive"], true);
}

}  // namespace
}  // namespace handhold
