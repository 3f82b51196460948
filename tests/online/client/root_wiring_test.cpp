// The root object and the backend client together: the automatic login at start, the day check
// on later server times, the two error pop-ups, and the day check surviving a log-out.
#include <gtest/gtest.h>

#include "core/main.h"
#include "core/pause_manager.h"
#include "online_harness.h"
#include "scripted_transport.h"

namespace handhold::test {
namespace {

class RootWiring : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine& e = t.GetEngine();
    e.System<engine::PlatformServices>().deviceId = "device-under-test";
    BackendConnection::Of(e).Use(
        std::make_unique<BackendClient>(std::make_unique<ScriptedTransport>(script)));
    e.Templates().Register(Main::kTemplateName, [](engine::SceneObject& root) {
      root.AddComponent<PlayfabManager>();
      root.AddComponent<Main>();
      root.AddComponent<PauseManager>();
    });
    main = Main::LoadMain(e);
    ASSERT_NE(main, nullptr);
    Settle();
    manager = PlayfabManager::instance.Get();
    ASSERT_NE(manager, nullptr);
  }
  void Settle() {
    for (int i = 0; i < 200; ++i) {
      BackendConnection::Of(t.GetEngine()).Client()->WaitForAnswers();
      t.Step();
      if (BackendConnection::Of(t.GetEngine()).Client()->PendingCount() == 0) return;
    }
  }
  void FetchTime(const char* iso) {
    script->SetTime(iso);
    manager->GetPlayfabServerTime();
    Settle();
  }

  engine::test::TestEngine t;
  std::shared_ptr<ScriptedTransport::Script> script = std::make_shared<ScriptedTransport::Script>();
  Main* main = nullptr;
  PlayfabManager* manager = nullptr;
};

TEST_F(RootWiring, TheLaunchLogsInAndLaterServerDaysRefillTheTries) {
  EXPECT_TRUE(manager->isLoggedIn);
  EXPECT_TRUE(manager->initialLoginAttempt);
  // The login's own time raises no day check: a fresh record keeps its tries.
  EXPECT_EQ(main->playerData.dailyTries, 0);
  FetchTime("2026-03-04T11:00:00Z");
  EXPECT_EQ(main->playerData.dailyTries, 2);
  EXPECT_EQ(main->playerData.weeklyTries, 2);
  EXPECT_EQ(main->playerData.storedPlayfabDay, 20516);
  main->playerData.dailyTries = 0;
  FetchTime("2026-03-04T12:00:00Z");
  EXPECT_EQ(main->playerData.dailyTries, 0) << "same day";
  // The same day of the year a year later is another day.
  FetchTime("2027-03-04T12:00:00Z");
  EXPECT_EQ(main->playerData.dailyTries, 2);
}

TEST_F(RootWiring, AfterALogOutAndAReconnectTheTriesStillRefill) {
  script->Fail("time", 1001);
  manager->GetPlayfabServerTime();
  Settle();
  EXPECT_FALSE(manager->isLoggedIn);
  EXPECT_TRUE(t.Log().Contains("Disconnected! (1001)"));
  script->Succeed("time");
  ASSERT_TRUE(manager->Login(false));
  Settle();
  ASSERT_TRUE(manager->isLoggedIn);
  FetchTime("2026-03-05T09:00:00Z");
  EXPECT_EQ(main->playerData.dailyTries, 2);
  EXPECT_EQ(main->playerData.storedPlayfabDay, 20517);
  // Re-subscribed once, not once per login: a second reconnect still saves once per time.
  script->Fail("time", 1123);
  manager->GetPlayfabServerTime();
  Settle();
  script->Succeed("time");
  manager->Login(false);
  Settle();
  const int saves = t.Log().Count("saving");
  FetchTime("2026-03-05T10:00:00Z");
  EXPECT_EQ(t.Log().Count("saving"), saves + 1);
}

TEST_F(RootWiring, ACarryOnFailureShowsTheNetworkError) {
  script->Fail("leaderboard", 1199);
  manager->GetLeaderboard(false, "InfiniteClimb", 0, 5);
  Settle();
  EXPECT_TRUE(t.Log().Contains("Network error! (1199)"));
  EXPECT_TRUE(manager->isLoggedIn);
}

TEST_F(RootWiring, TheRunDateIsTheServersWhenLoggedInAndTheDevicesUtcDateOffline) {
  FetchTime("2026-03-04T23:30:00Z");
  EXPECT_EQ(main->RunDate().ToIsoString(), "2026-03-04T23:30:00");
  script->Fail("time", 1123);
  manager->GetPlayfabServerTime();
  Settle();
  ASSERT_FALSE(manager->isLoggedIn);
  EXPECT_EQ(main->RunDate().kind, DateTimeKind::Utc);
  EXPECT_EQ(main->RunDate().Date(), main->UtcNow().Date());
}

}  // namespace
}  // namespace handhold::test
