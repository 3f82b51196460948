// The HTTP server under the load shapes of real clients and attackers: many kept-alive idle
// connections, headers dribbled a byte at a time, more connections than the cap. Each must leave
// the server answering everyone else.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "backend_test_fixture.h"
#include "raw_connection.h"

namespace handhold::backend::test {
namespace {

const std::string kHealth = "GET /v1/health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

class ConnectionLimitsTest : public BackendTest {
 protected:
  // True when a fresh connection's request is answered 200 within `timeout`.
  bool OthersAreAnswered(std::chrono::milliseconds timeout = std::chrono::seconds(3)) {
    RawConnection other(ServerPort());
    other.Send(kHealth);
    return StatusOf(other.Read(1, timeout)) == 200;
  }
};

TEST_P(ConnectionLimitsTest, IdleKeptAliveConnectionsHoldNoThread) {
  httpOptions.threads = 2;
  httpOptions.networkThreads = 1;
  Restart(TestOptions());
  // Each made one request and keeps its connection open, as game clients do.
  std::vector<std::unique_ptr<RawConnection>> idle;
  for (int i = 0; i < 200; ++i) {
    idle.push_back(std::make_unique<RawConnection>(ServerPort()));
    idle.back()->Send(kHealth);
    ASSERT_EQ(StatusOf(idle.back()->Read(1)), 200) << "connection " << i;
  }
  EXPECT_TRUE(OthersAreAnswered());
  idle.front()->Send(kHealth);
  EXPECT_EQ(StatusOf(idle.front()->Read(1)), 200) << "a kept-alive connection is served again";
}

TEST_P(ConnectionLimitsTest, AHeaderSentAByteAtATimeIsCutAtItsDeadline) {
  httpOptions.headerTimeout = std::chrono::milliseconds(400);
  httpOptions.threads = 2;
  httpOptions.networkThreads = 1;
  Restart(TestOptions());
  std::vector<std::unique_ptr<RawConnection>> slow;
  for (int i = 0; i < 20; ++i) {
    slow.push_back(std::make_unique<RawConnection>(ServerPort()));
    slow.back()->Send("GET /v1/health HTTP/1.1\r\n");
  }
  const auto started = std::chrono::steady_clock::now();
  // One more header byte every 100 ms keeps any idle timer from firing; only a deadline ends it.
  bool cut = false;
  for (int tick = 0; tick < 30 && !cut; ++tick) {
    for (auto& connection : slow) cut = !connection->Send("X") || cut;
    EXPECT_TRUE(OthersAreAnswered(std::chrono::seconds(1))) << "tick " << tick;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_TRUE(cut || slow.front()->ClosedWithin(std::chrono::seconds(1)));
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3))
      << "the header deadline, not the client, ends the request";
}

TEST_P(ConnectionLimitsTest, ConnectionsPastTheCapAreRefusedWithAnAnswer) {
  httpOptions.maxConnections = 3;
  Restart(TestOptions());
  std::vector<std::unique_ptr<RawConnection>> held;
  for (int i = 0; i < 3; ++i) {
    held.push_back(std::make_unique<RawConnection>(ServerPort()));
    held.back()->Send(kHealth);
    ASSERT_EQ(StatusOf(held.back()->Read(1)), 200);
  }
  RawConnection refused(ServerPort());
  const std::string answer = refused.Read(1);
  EXPECT_EQ(StatusOf(answer), 503) << answer;
  EXPECT_NE(answer.find("\"code\":503"), std::string::npos) << answer;
  EXPECT_TRUE(refused.ClosedWithin(std::chrono::seconds(1)));

  held.pop_back();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  bool servedAgain = false;
  while (!servedAgain && std::chrono::steady_clock::now() < deadline) {
    servedAgain = OthersAreAnswered(std::chrono::milliseconds(500));
  }
  EXPECT_TRUE(servedAgain) << "a closed connection frees its place";
}

INSTANTIATE_TEST_SUITE_P(Transports, ConnectionLimitsTest, ::testing::Values(TransportKind::Http),
                         TransportName);

}  // namespace
}  // namespace handhold::backend::test
