/*
 * Runs a backend for each test and gives its players blocking calls. SetUp creates the folder and
 * clock, then Restart opens the service and, for Http, starts a server on its own thread. Each
 * TestPlayer helper passes a request and two callbacks to Await, which pumps the client until one
 * of them fires. A player keeps the service or port it was made with, so create new players after
 * a Restart.
 */
#include "backend_test_fixture.h"

#include "backend/service/secure_random.h"
#include "online/transport/embedded_transport.h"
#include "online/transport/http_transport.h"

namespace handhold::backend::test {

TimePoint At(const char* iso) {
  const std::optional<TimePoint> time = ParseIso8601(iso);
  // A fatal assertion cannot be used in a function that returns a value, so bad text records a
  // failure and the default time point is returned.
  EXPECT_TRUE(time.has_value()) << iso;
  return time.value_or(TimePoint{});
}

std::string TransportName(const ::testing::TestParamInfo<TransportKind>& info) {
  return info.param == TransportKind::Embedded ? "Embedded" : "Http";
}

TestPlayer::TestPlayer(std::unique_ptr<BackendTransport> transport)
    : client(std::make_unique<BackendClient>(std::move(transport))) {}

Result<LoginResult> TestPlayer::Login(const std::string& customId, bool createAccount) {
  LoginRequest request{kHandholdTitleId, customId, createAccount, true};
  auto result =
      Await<LoginResult>(*client, [&](auto ok, auto fail) { client->Send(request, ok, fail); });
  // A refused login leaves the earlier id in place, so a test can still name the account
  // afterwards.
  if (result.Ok()) playerId = result.Value().playerId;
  return result;
}

Result<ServerTimeResult> TestPlayer::Time() {
  return Await<ServerTimeResult>(
      *client, [&](auto ok, auto fail) { client->Send(ServerTimeRequest{}, ok, fail); });
}

Result<UpdateStatisticsResult> TestPlayer::Submit(const std::string& statistic, std::int32_t value,
                                                  const std::string& replay) {
  UpdateStatisticsRequest request{{StatisticUpdate{statistic, value}}, replay};
  return Await<UpdateStatisticsResult>(
      *client, [&](auto ok, auto fail) { client->Send(request, ok, fail); });
}

Result<LeaderboardResult> TestPlayer::Page(const std::string& statistic, int start, int maxResults,
                                           std::optional<int> version) {
  LeaderboardRequest request{statistic, start, maxResults, version};
  return Await<LeaderboardResult>(*client,
                                  [&](auto ok, auto fail) { client->Send(request, ok, fail); });
}

Result<LeaderboardResult> TestPlayer::Around(const std::string& statistic, int maxResults,
                                             std::optional<int> version) {
  LeaderboardAroundPlayerRequest request{statistic, maxResults, version};
  return Await<LeaderboardResult>(*client,
                                  [&](auto ok, auto fail) { client->Send(request, ok, fail); });
}

Result<UpdateDisplayNameResult> TestPlayer::SetName(const std::string& name) {
  UpdateDisplayNameRequest request{name};
  return Await<UpdateDisplayNameResult>(
      *client, [&](auto ok, auto fail) { client->Send(request, ok, fail); });
}

Result<ExecuteFunctionResult> TestPlayer::Function(const std::string& name,
                                                   nlohmann::json parameters) {
  ExecuteFunctionRequest request{name, std::move(parameters), true};
  return Await<ExecuteFunctionResult>(*client,
                                      [&](auto ok, auto fail) { client->Send(request, ok, fail); });
}

HttpServerOptions BackendTest::TestHttpOptions() {
  HttpServerOptions http;
  http.threads = 16;
  return http;
}

ServiceOptions BackendTest::TestOptions() {
  ServiceOptions options;
  options.operatorPollInterval = std::chrono::milliseconds(20);
  return options;
}

void BackendTest::SetUp() {
  folder = std::filesystem::temp_directory_path() / ("handhold-backend-test-" + RandomHex(8));
  std::filesystem::create_directories(folder);
  // A Wednesday morning; tests move the clock across midnights and Mondays from here.
  clock = std::make_shared<ManualClock>(At("2026-03-04T10:00:00Z"));
  Restart(TestOptions());
}

void BackendTest::TearDown() {
  Stop();
  std::error_code ignored;
  // The error_code overload does not throw, so a file that cannot be removed does not fail the
  // test.
  std::filesystem::remove_all(folder, ignored);
}

void BackendTest::Stop() {
  if (server) {
    // The order matters. Stop lets Serve return, join waits for the thread that uses the server
    // pointer, and only then is the server destroyed. The service goes last because the server was
    // built on a reference to it.
    server->Stop();
    serverThread.join();
    server.reset();
  }
  // Drops only the fixture's share. An embedded player that is still alive keeps the service, and
  // with it the database, open.
  service.reset();
}

void BackendTest::Restart(const ServiceOptions& newOptions) {
  // The old service is let go before the same file is opened again.
  Stop();
  options = newOptions;
  // Replaces any path the caller gave, so data written before a restart is found after it.
  options.databasePath = (folder / "backend.sqlite3").string();
  auto opened = BackendService::Open(options, clock);
  ASSERT_TRUE(opened.Ok()) << opened.Error().message;
  service = std::move(opened.Value());
  if (GetParam() == TransportKind::Http) {
    // Works on a copy, so httpOptions stays as the test set it. Port 0 asks the system for a free
    // port, and Bind returns the one chosen.
    HttpServerOptions http = httpOptions;
    http.port = 0;
    server = std::make_unique<HttpServer>(*service, http, &metrics);
    port = server->Bind();
    ASSERT_GT(port, 0);
    // Serve blocks, so it needs its own thread. The wait after it keeps Restart from returning
    // before the server is running.
    serverThread = std::thread([this] { server->Serve(); });
    while (!server->IsRunning()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

std::unique_ptr<BackendTransport> BackendTest::MakeTransport() {
  if (GetParam() == TransportKind::Http) {
    return std::make_unique<HttpTransport>("http://127.0.0.1:" + std::to_string(port));
  }
  return std::make_unique<EmbeddedTransport>(service);
}

std::unique_ptr<TestPlayer> BackendTest::NewPlayer() {
  return std::make_unique<TestPlayer>(MakeTransport());
}

std::unique_ptr<TestPlayer> BackendTest::LoggedIn(const std::string& customId,
                                                  const std::optional<std::string>& name) {
  auto player = NewPlayer();
  const auto login = player->Login(customId);
  // The message reads Error only when the login failed, since a successful result holds no error.
  EXPECT_TRUE(login.Ok()) << customId << ": " << (login.Ok() ? "" : login.Error().message);
  if (name) {
    const auto named = player->SetName(*name);
    EXPECT_TRUE(named.Ok()) << *name << ": " << (named.Ok() ? "" : named.Error().message);
  }
  return player;
}

}  // namespace handhold::backend::test
