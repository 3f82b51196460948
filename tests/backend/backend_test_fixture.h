// A backend for one test: a fresh database in a temporary folder, a manual clock, and the service
// reached through the transport under test (embedded, or HTTP to an in-process server), so the
// same cases prove both. TestPlayer wraps one device's client with blocking helpers.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "backend/server/http_server.h"
#include "backend/server/server_metrics.h"
#include "backend/service/clock.h"
#include "backend/service/endpoint_table.h"
#include "online/transport/backend_client.h"

namespace handhold::backend::test {

enum class TransportKind { Embedded, Http };

// The time the given ISO-8601 text names; fails the test if it does not parse.
TimePoint At(const char* iso);

// Sends one request through `client` and delivers answers until it is answered (10 s at most).
template <typename T, typename Send>
Result<T> Await(BackendClient& client, Send send) {
  std::optional<Result<T>> result;
  send([&](const T& value) { result.emplace(value); },
       [&](const BackendFailure& failure) { result.emplace(failure); });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!result && std::chrono::steady_clock::now() < deadline) {
    if (client.DeliverPending() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (!result) {
    ADD_FAILURE() << "the backend did not answer within 10 s";
    return Failure(ErrorCode::ServiceUnavailable, "no answer");
  }
  return *result;
}

class TestPlayer {
 public:
  explicit TestPlayer(std::unique_ptr<BackendTransport> transport);

  Result<LoginResult> Login(const std::string& customId, bool createAccount = true);
  Result<ServerTimeResult> Time();
  // A score, with its climb's replay when `replay` is not empty.
  Result<UpdateStatisticsResult> Submit(const std::string& statistic, std::int32_t value,
                                        const std::string& replay = {});
  Result<LeaderboardResult> Page(const std::string& statistic, int start, int maxResults,
                                 std::optional<int> version = std::nullopt);
  Result<LeaderboardResult> Around(const std::string& statistic, int maxResults,
                                   std::optional<int> version = std::nullopt);
  Result<UpdateDisplayNameResult> SetName(const std::string& name);
  Result<ExecuteFunctionResult> Function(const std::string& name,
                                         nlohmann::json parameters = nullptr);

  BackendClient& Client() { return *client; }
  std::string playerId;  // set by a successful Login

 private:
  std::unique_ptr<BackendClient> client;
};

class BackendTest : public ::testing::TestWithParam<TransportKind> {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Options the tests run with: quick operator polling, the rest as shipped.
  static ServiceOptions TestOptions();
  // Stops the service (and server) and opens it again on the same database with `options`.
  void Restart(const ServiceOptions& options);
  void Stop();

  std::unique_ptr<BackendTransport> MakeTransport();
  int ServerPort() const { return port; }
  std::unique_ptr<TestPlayer> NewPlayer();
  // A player logged in with `customId`, optionally with a display name; fails the test otherwise.
  std::unique_ptr<TestPlayer> LoggedIn(const std::string& customId,
                                       const std::optional<std::string>& name = std::nullopt);

  std::filesystem::path folder;
  std::shared_ptr<ManualClock> clock;
  std::shared_ptr<BackendService> service;
  ServiceOptions options;
  // The in-process server's options (Http only); Restart applies changes. The port is always
  // picked free.
  HttpServerOptions httpOptions = TestHttpOptions();
  static HttpServerOptions TestHttpOptions();
  // What the in-process server counted (Http only), across restarts.
  ServerMetrics metrics;
  int ApiConnections() const { return server ? server->ConnectionCount() : 0; }

 private:
  std::unique_ptr<HttpServer> server;
  std::thread serverThread;
  int port = 0;
};

// Test names read "Embedded" or "Http".
std::string TransportName(const ::testing::TestParamInfo<TransportKind>& info);

}  // namespace handhold::backend::test
