// Verified climbs through the executables: handhold-backend with its pool of handhold-verify
// processes re-runs a scripted endless climb the game submitted and ranks it; the same score sent
// by another player with the replay's last touch cut away, or one point higher with the whole
// replay, is refused with ScoreNotReplayed and never reaches the board.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include <fmt/format.h>

#include "backend/protocol/base64.h"
#include "backend/protocol/error_code.h"
#include "climb_script.h"
#include "e2e/backend_server_process.h"
#include "e2e/game_process.h"
#include "engine/input/replay.h"
#include "online/transport/backend_client.h"
#include "online/transport/http_transport.h"

namespace handhold {
namespace {

template <typename T, typename Request>
backend::Result<T> Send(BackendClient& client, Request request) {
  std::optional<backend::Result<T>> result;
  client.Send(
      std::move(request), [&](const T& value) { result.emplace(value); },
      [&](const backend::BackendFailure& failure) { result.emplace(failure); });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(180);
  while (!result && std::chrono::steady_clock::now() < deadline) {
    if (client.DeliverPending() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (!result) return backend::Failure(backend::ErrorCode::ServiceUnavailable, "no answer");
  return *result;
}

// The endless climb of a twelve-pull script, run headless by `game` and submitted to `url`.
testing::GameRun ClimbOnline(testing::GameProcess& game, const std::string& url) {
  test::ClimbScript climber;
  climber.pulls = 12;
  const auto script = game.Dir() / "climb.txt";
  std::ofstream(script) << climber.Text();
  return game.RunHeadless({"--scene", "GameScene", "--mode", "Infinite", "--size", "1080x1920",
                           "--input", script.string(), "--ticks", "9000", "--backend", url});
}

// The replay without its last touch, from the finger landing to its lift.
std::string WithoutTheLastTouch(const std::string& bytes) {
  engine::ReplayDecode decoded = engine::DecodeReplay(bytes);
  EXPECT_TRUE(decoded.replay) << decoded.message;
  if (!decoded.replay) return {};
  auto& events = decoded.replay->events;
  for (size_t i = events.size(); i-- > 0;) {
    if (events[i].kind == engine::InputEvent::Kind::TouchDown && events[i].finger == 0) {
      events.erase(events.begin() + static_cast<std::ptrdiff_t>(i), events.end());
      break;
    }
  }
  return engine::EncodeReplay(*decoded.replay);
}

TEST(VerifiedClimbE2E, AClimbIsVerifiedAndRankedAndTheSameScoreForgedIsRefused) {
  testing::GameProcess game;
  const auto database = game.Dir() / "server.sqlite3";
  // The sanitizer build re-runs a climb far slower than a release build.
  testing::BackendServerProcess server(
      database, 0,
      {"--verifier", HANDHOLD_VERIFY_BINARY, "--verify-workers", "2", "--verify-timeout", "170"});
  ASSERT_FALSE(server.Url().empty()) << "handhold-backend did not start";

  const testing::GameRun run = ClimbOnline(game, server.Url());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json& online = run.summary["online"];
  ASSERT_EQ(online["loginState"], "Logged in") << run.output;
  ASSERT_EQ(online["submissions"].size(), 1u) << online.dump(2);
  const nlohmann::json& submission = online["submissions"][0];
  ASSERT_EQ(submission["stored"], true) << submission.dump(2) << run.output;
  const int value = submission["value"];
  EXPECT_GT(value, 100) << "it climbed more than 10 m";
  const std::string day = online["lastServerTime"].get<std::string>().substr(0, 10);
  const std::string player = online["playerId"];
  auto report = [&](const std::string& id) {
    return testing::RunBackendCommand(
        {"board", "InfiniteClimb", "--day", day, "--player", id, "--db", database.string()});
  };
  EXPECT_NE(
      report(player).output.find(fmt::format("player {}: position 1, value {}", player, value)),
      std::string::npos)
      << report(player).output;

  const std::optional<std::string> replay =
      backend::DecodeBase64(submission["replay"].get<std::string>());
  ASSERT_TRUE(replay);
  BackendClient forger(std::make_unique<HttpTransport>(server.Url()));
  const auto login = Send<backend::LoginResult>(
      forger, backend::LoginRequest{backend::kHandholdTitleId, "forger-device", true, true});
  ASSERT_TRUE(login.Ok()) << login.Error().message;
  struct Forgery {
    const char* name;
    int value;
    std::string replay;
  };
  const Forgery forgeries[] = {
      {"the last touch cut away", value, WithoutTheLastTouch(*replay)},
      {"the value raised by one", value + 1, *replay},
  };
  for (const Forgery& f : forgeries) {
    SCOPED_TRACE(f.name);
    backend::UpdateStatisticsRequest request{{{backend::kInfiniteClimb, f.value}}, f.replay};
    const auto answer = Send<backend::UpdateStatisticsResult>(forger, request);
    ASSERT_FALSE(answer.Ok());
    EXPECT_EQ(answer.Error().code, static_cast<int>(backend::ErrorCode::ScoreNotReplayed))
        << answer.Error().message;
  }
  const testing::CommandResult forged = report(login.Value().playerId);
  EXPECT_EQ(forged.output.find(fmt::format("player {}: position", login.Value().playerId)),
            std::string::npos)
      << forged.output;
  EXPECT_NE(forged.output.find("1 player"), std::string::npos) << forged.output;
}

// The second player of the day races the first one's verified climb: the run fetches it, draws
// it as a see-through climber above the idle player's, and the summary says where it finished;
// a third player's climb beside it is verified.
TEST(VerifiedClimbE2E, TheDaysBestClimbRunsAsAGhostInTheNextPlayersRun) {
  testing::GameProcess first;
  const auto database = first.Dir() / "server.sqlite3";
  testing::BackendServerProcess server(
      database, 0,
      {"--verifier", HANDHOLD_VERIFY_BINARY, "--verify-workers", "1", "--verify-timeout", "170"});
  ASSERT_FALSE(server.Url().empty()) << "handhold-backend did not start";
  const testing::GameRun best = ClimbOnline(first, server.Url());
  ASSERT_EQ(best.exitCode, 0) << best.output;
  ASSERT_EQ(best.summary["online"]["submissions"][0]["stored"], true) << best.output;
  EXPECT_EQ(best.summary["ghost"]["ran"], false) << "nobody had climbed before";

  // An idle second player: the first pull of the best climb has lifted the ghost clear of it
  // before the first fling throws it out of the picture.
  testing::GameProcess second;
  const auto shot = second.Dir() / "ghost.png";
  const testing::GameRun race = second.RunHeadless(
      {"--scene", "GameScene", "--mode", "Infinite", "--size", "540x960", "--ticks", "80",
       "--screenshot", "75:" + shot.string(), "--backend", server.Url()});
  ASSERT_EQ(race.exitCode, 0) << race.output;
  const nlohmann::json& ghost = race.summary["ghost"];
  EXPECT_EQ(ghost["ran"], true) << ghost.dump(2);
  const nlohmann::json& bestScore = best.summary["online"]["submissions"][0]["value"];
  EXPECT_EQ(ghost["score"], bestScore);
  // The ghost finishes where the best climb ended: its height, as the board has it in tenths.
  EXPECT_NEAR(ghost["finishedAtMetres"].get<double>() * 10, bestScore.get<double>(), 1.0)
      << ghost.dump(2);
  EXPECT_GT(ghost["climbedMetres"].get<double>(), 1.0) << "it climbed away from the idle player";
  EXPECT_EQ(race.summary["run"]["climbedHeight"], 0);
  EXPECT_TRUE(std::filesystem::exists(shot));

  // A climb raced beside the ghost is verified like any other: the ghost changes nothing of it.
  testing::GameProcess third;
  const testing::GameRun racer = ClimbOnline(third, server.Url());
  ASSERT_EQ(racer.exitCode, 0) << racer.output;
  EXPECT_EQ(racer.summary["ghost"]["ran"], true);
  EXPECT_EQ(racer.summary["online"]["submissions"][0]["stored"], true)
      << racer.summary["online"].dump(2);
}

}  // namespace
}  // namespace handhold
