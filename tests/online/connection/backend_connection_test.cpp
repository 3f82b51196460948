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
  const auto dir = std::filesystem::temp_directory_path() /
                   ("handhold-connection-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dir);
  {
    engine::test::TestEngine t;
    auto& connection = BackendConnection::Of(t.GetEngine());
    const auto now = backend::ParseIso8601("2026-03-01T09:30:00Z");
    connection.Connect({"", dir, now});
    ASSERT_NE(connection.Client(), nullptr);

    const std::thread::id mainThread = std::this_thread::get_id();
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
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      EXPECT_FALSE(answeredOn.has_value());
      t.Step();
    }
    ASSERT_TRUE(answeredOn.has_value());
    EXPECT_EQ(*answeredOn, mainThread);
    EXPECT_GT(answeredAtTick, 0u);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace handhold
