// Backend answers reach the game only at the start of a tick, on the main thread.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <thread>

#include "backend/protocol/date_time.h"
#include "engine/core/engine.h"
#include "online/connection/backend_connection.h"
#include "support/test_engine.h"

namespace handhold {
namespace {

TEST(BackendConnection, AnswersArriveAtATickStartOnTheMainThread) {
  // The random suffix keeps runs that overlap in time out of each other's directory.
  const auto dir = std::filesystem::temp_directory_path() /
                   ("handhold-connection-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dir);
  {
    // The inner block destroys the engine before the directory is removed at the end of the test.
    engine::test::TestEngine t;
    auto& connection = BackendConnection::Of(t.GetEngine());
    const auto now = backend::ParseIso8601("2026-03-01T09:30:00Z");
    connection.Connect({"", dir, now});
    // An assertion rather than an expectation, because the client pointer is dereferenced below.
    ASSERT_NE(connection.Client(), nullptr);

    const std::thread::id mainThread = std::this_thread::get_id();
    // The callback fills this and the tick number through references, without a lock. That works
    // as long as the answer runs on this thread, inside Step, which is what the test checks.
    std::optional<std::thread::id> answeredOn;
    uint64_t answeredAtTick = 0;
    backend::LoginRequest login;
    login.titleId = backend::kHandholdTitleId;
    login.customId = "device-under-test";
    connection.Client()->Send(
        login,
        [&](const backend::LoginResult&) {
          answeredOn = std::this_thread::get_id();
          answeredAtTick = t.GetEngine().GetTime().TickCount();
        },
        [&](const backend::BackendFailure& f) { FAIL() << f.message; });

    // However long the worker takes, nothing runs before a tick begins.
    for (int i = 0; i < 200 && !answeredOn; ++i) {
      // The pause gives a worker real time to finish. With 200 rounds of 10 ms the test waits at
      // least two seconds before it gives up.
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      // Checked after the pause and before the step, so an answer delivered outside a tick fails
      // here.
      EXPECT_FALSE(answeredOn.has_value());
      t.Step();
    }
    ASSERT_TRUE(answeredOn.has_value());
    EXPECT_EQ(*answeredOn, mainThread);
    // The first step is tick 1, so a zero would mean that the answer ran before any tick.
    EXPECT_GT(answeredAtTick, 0u);
  }
  std::filesystem::remove_all(dir);
}

// Lockstep takes real time out of the test: no sleeps are needed, and the tick and clock reading
// of each answer can be compared exactly.
TEST(BackendConnection, InLockstepAnAnswerComesOnTheNextTickWithThatTicksTime) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("handhold-lockstep-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dir);
  {
    engine::test::TestEngine t;
    auto& connection = BackendConnection::Of(t.GetEngine());
    // One second before midnight, so the date changes after 60 ticks of a sixtieth of a second.
    const auto start = *backend::ParseIso8601("2026-03-04T23:59:59Z");
    connection.ConnectInLockstep({"", dir, std::nullopt}, start);
    BackendClient& client = *connection.Client();
    // Each entry pairs the tick on which an answer arrived with its text, in order of arrival.
    std::vector<std::pair<uint64_t, std::string>> answers;
    auto askTime = [&] {
      client.Send(
          backend::ServerTimeRequest{},
          [&](const backend::ServerTimeResult& r) {
            answers.emplace_back(t.GetEngine().GetTime().TickCount(),
                                 backend::FormatIso8601(r.time));
          },
          [&](const backend::BackendFailure& f) { ADD_FAILURE() << f.message; });
    };
    client.Send(
        backend::LoginRequest{backend::kHandholdTitleId, "lockstep-device", true, true},
        [&](const backend::LoginResult&) {
          answers.emplace_back(t.GetEngine().GetTime().TickCount(), "login");
        },
        [&](const backend::BackendFailure& f) { ADD_FAILURE() << f.message; });
    t.Step(60);  // the login is answered on tick 1; a second later the clock reads 00:00:00
    askTime();
    t.Step();
    // Together with the step above this brings the count to 120 ticks, so the second question is
    // asked exactly one second after the first.
    t.Step(59);
    askTime();
    t.Step();
    // Stops the test here if an answer is missing or extra, since the lines below index three
    // entries.
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0], (std::pair<uint64_t, std::string>{1, "login"}));
    // Asked during tick 60 (one second after the start), answered at the start of tick 61.
    EXPECT_EQ(answers[1], (std::pair<uint64_t, std::string>{61, "2026-03-05T00:00:00.000Z"}));
    // Asked after 120 ticks, two seconds past 23:59:59, and answered one tick later.
    EXPECT_EQ(answers[2], (std::pair<uint64_t, std::string>{121, "2026-03-05T00:00:01.000Z"}));
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace handhold
