// What the game sees of its transports: answers only from DeliverPending on its own thread, and
// every transport problem as a failure with a code that logs the player out, never a hang.
#include <httplib.h>

#include <gtest/gtest.h>

#include "backend/service/secure_random.h"
#include "backend_test_fixture.h"
#include "online/transport/backend_client_factory.h"
#include "online/transport/embedded_transport.h"
#include "online/transport/http_transport.h"

namespace handhold::backend::test {
namespace {

// These tests drive the client by hand, as a game loop would: Send queues a request and returns,
// and DeliverPending runs the callbacks. The waiting loops stop after ten seconds, so a lost
// answer shows up as a failed check and not as a hang.
class ClientDeliveryTest : public BackendTest {};

TEST_P(ClientDeliveryTest, AnswersWaitForDeliverPendingAndRunOnItsThread) {
  auto player = NewPlayer();
  BackendClient& client = player->Client();
  // A plain bool is enough, since the callbacks are expected to run inside DeliverPending on this
  // same thread.
  bool answered = false;
  std::thread::id answeredOn;
  client.Send(
      LoginRequest{kHandholdTitleId, "device-1", true, true},
      [&](const LoginResult&) {
        answered = true;
        answeredOn = std::this_thread::get_id();
      },
      [&](const BackendFailure&) { answered = true; });
  // A request counts as pending from Send until its callback has been delivered; the count is back
  // at 0 at the end.
  EXPECT_EQ(client.PendingCount(), 1);
  // Leaves time for the answer to arrive in the background, so that the next check shows it being
  // held back and not merely late.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(answered) << "nothing runs between ticks";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!answered && std::chrono::steady_clock::now() < deadline) {
    client.DeliverPending();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(answered);
  // Also catches a failed login: the failure callback sets answered but leaves answeredOn at its
  // default, which matches no running thread.
  EXPECT_EQ(answeredOn, std::this_thread::get_id());
  EXPECT_EQ(client.PendingCount(), 0);
}

TEST_P(ClientDeliveryTest, RequestsAreAnsweredInOrderAndMayChain) {
  auto player = NewPlayer();
  BackendClient& client = player->Client();
  std::vector<std::string> order;
  client.Send(
      LoginRequest{kHandholdTitleId, "device-1", true, true},
      [&](const LoginResult&) {
        // This callback runs within DeliverPending, so the client has to accept a Send while it is
        // delivering.
        order.push_back("login");
        // The server-time request a login is followed by, sent from the
        // callback as the game does.
        client.Send(
            ServerTimeRequest{}, [&](auto&) { order.push_back("chained time"); },
            [&](auto&) { order.push_back("failed"); });
      },
      [&](auto&) { order.push_back("failed"); });
  // Queued before the login is answered, and therefore ahead of the request that the login
  // callback adds: "time" must come before "chained time".
  client.Send(
      ServerTimeRequest{}, [&](auto&) { order.push_back("time"); },
      [&](auto&) { order.push_back("failed"); });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (order.size() < 3 && std::chrono::steady_clock::now() < deadline) {
    client.DeliverPending();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(order, (std::vector<std::string>{"login", "time", "chained time"}));
}

TEST_P(ClientDeliveryTest, DestroyingTheClientWithRequestsQueuedNeitherHangsNorCalls) {
  // Declared outside the block because the callbacks refer to it and it has to outlive the player,
  // even if one were to run during destruction.
  bool called = false;
  {
    auto player = NewPlayer();
    // Nothing here calls DeliverPending, so all twenty requests are undelivered when the block
    // ends and destroys the player with its client.
    for (int i = 0; i < 20; ++i) {
      player->Client().Send(
          LoginRequest{kHandholdTitleId, "device-" + std::to_string(i), true, true},
          [&](auto&) { called = true; }, [&](auto&) { called = true; });
    }
  }
  EXPECT_FALSE(called);
}

INSTANTIATE_TEST_SUITE_P(Transports, ClientDeliveryTest,
                         ::testing::Values(TransportKind::Embedded, TransportKind::Http),
                         TransportName);

// A loopback server that answers every request with `body` after `delay`.
class FakeServer {
 public:
  FakeServer(int status, std::string body, std::chrono::milliseconds delay) {
    // The handler captures by copy because it runs on the server's threads long after the
    // constructor's parameters are gone.
    server.Post(".*", [=](const httplib::Request&, httplib::Response& response) {
      std::this_thread::sleep_for(delay);
      response.status = status;
      response.set_content(body, "application/json");
    });
    // Binding comes before the thread starts, so the port is known and Url is usable once the
    // constructor returns. The wait at the end holds the constructor back until the server is
    // running.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Stopping makes listen_after_bind return, which lets the join finish. The thread has to be
  // joined here, as destroying a joinable std::thread ends the program.
  ~FakeServer() {
    server.stop();
    thread.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }

 private:
  httplib::Server server;
  std::thread thread;
  int port = 0;
};

TEST(HttpTransportTest, TransportProblemsBecomeLogOutFailures) {
  // A port that was just free: nothing listens there.
  int closedPort = 0;
  {
    httplib::Server probe;
    closedPort = probe.bind_to_any_port("127.0.0.1");
  }
  FakeServer notJson(200, "<html>hello</html>", std::chrono::milliseconds(0));
  FakeServer wrongShape(200, R"({"unexpected": true})", std::chrono::milliseconds(0));
  FakeServer errorWithoutCode(500, R"({"oops": 1})", std::chrono::milliseconds(0));
  // Answers after 1500 ms, five times the 300 ms read timeout set below, so the client gives up
  // first.
  FakeServer slow(200, "{}", std::chrono::milliseconds(1500));
  struct Case {
    const char* what;
    std::string url;
    ErrorCode code;
  };
  // The two codes separate the causes: ServiceUnavailable when no answer was obtained,
  // DownstreamServiceUnavailable when something answered but not in the expected form. A 200
  // status doesn't help a body that can't be read as a login result.
  const Case cases[] = {
      {"server down", "http://127.0.0.1:" + std::to_string(closedPort),
       ErrorCode::ServiceUnavailable},
      {"unusable url", "ftp://127.0.0.1:1", ErrorCode::ServiceUnavailable},
      {"timeout", slow.Url(), ErrorCode::ServiceUnavailable},
      {"not json", notJson.Url(), ErrorCode::DownstreamServiceUnavailable},
      {"wrong json", wrongShape.Url(), ErrorCode::DownstreamServiceUnavailable},
      {"error without a code", errorWithoutCode.Url(), ErrorCode::DownstreamServiceUnavailable},
  };
  HttpTransportOptions quick;
  quick.connectTimeout = std::chrono::milliseconds(500);
  quick.readTimeout = std::chrono::milliseconds(300);
  for (const Case& c : cases) {
    // Each case has its own client, so no session or queued request passes from one to the next.
    BackendClient client(std::make_unique<HttpTransport>(c.url, quick));
    const auto result = Await<LoginResult>(client, [&](auto ok, auto fail) {
      client.Send(LoginRequest{kHandholdTitleId, "device-1", true, true}, ok, fail);
    });
    ASSERT_FALSE(result.Ok()) << c.what;
    EXPECT_EQ(result.Error().code, static_cast<int>(c.code))
        << c.what << ": " << result.Error().message;
  }
}

TEST(EmbeddedTransportTest, StorageThatCannotBeOpenedIsServiceUnavailable) {
  // A database path under a regular file can never be created.
  EmbeddedTransport transport("/dev/null/backend.sqlite3", std::make_shared<SystemClock>());
  // The transport is called directly, without a client or DeliverPending. The storage problem has
  // to come back as a failed answer to this call, not as an exception from the constructor or from
  // Send.
  const auto login = transport.Send("", LoginRequest{kHandholdTitleId, "device-1", true, true});
  ASSERT_FALSE(login.Ok());
  EXPECT_EQ(login.Error().code, static_cast<int>(ErrorCode::ServiceUnavailable));
}

TEST(BackendClientFactoryTest, EmbeddedBackendLivesInTheDataDirectoryWithTheGivenClock) {
  // The random part keeps runs from sharing a database. Neither this folder nor "data" inside it
  // is created here, so the backend has to make the path itself.
  const auto folder =
      std::filesystem::temp_directory_path() / ("handhold-factory-test-" + RandomHex(8)) / "data";
  {
    // The clock starts two seconds before midnight and runs on, so the time read may fall on
    // either day. The accepted range is 62 seconds wide, which leaves room for a slow login.
    auto client = MakeBackendClient({"", folder, At("2026-03-08T23:59:58Z")});
    const auto login = Await<LoginResult>(*client, [&](auto ok, auto fail) {
      client->Send(LoginRequest{kHandholdTitleId, "device-1", true, true}, ok, fail);
    });
    ASSERT_TRUE(login.Ok()) << login.Error().message;
    const auto time = Await<ServerTimeResult>(
        *client, [&](auto ok, auto fail) { client->Send(ServerTimeRequest{}, ok, fail); });
    ASSERT_TRUE(time.Ok());
    EXPECT_GE(time.Value().time, At("2026-03-08T23:59:58Z"));
    EXPECT_LT(time.Value().time, At("2026-03-09T00:01:00Z")) << "it starts there and runs on";
  }
  // Checked after the block has destroyed the client, so the file must outlive it.
  EXPECT_TRUE(std::filesystem::exists(folder / kEmbeddedBackendFile));
  // Removes the randomly named parent, and "data" goes with it.
  std::filesystem::remove_all(folder.parent_path());
}

}  // namespace
}  // namespace handhold::backend::test
