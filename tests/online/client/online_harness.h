// OnlineHarness: a headless engine with a PlayfabManager on an object and a backend client on the
// engine's connection, stepped a tick at a time. Settle() runs ticks until every request has been
// answered and delivered, waiting for the worker between ticks as a lockstep run does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/services/platform_services.h"
#include "online/client/playfab_manager.h"
#include "online/connection/backend_connection.h"
#include "online/transport/backend_client.h"
#include "support/test_engine.h"

namespace handhold::test {

class OnlineHarness {
 public:
  explicit OnlineHarness(std::unique_ptr<BackendTransport> transport,
                         const std::string& deviceId = "device-under-test") {
    engine::Engine& e = t.GetEngine();
    e.System<engine::PlatformServices>().deviceId = deviceId;
    BackendConnection::Of(e).Use(std::make_unique<BackendClient>(std::move(transport)));
    manager = &t.Create("Root").AddComponent<PlayfabManager>();
    t.Step();
    manager->GenericPlayfabError.Subscribe(
        [this](BackendError e) { genericErrors.push_back(e.code); });
    manager->PlayfabLoginError.Subscribe([this](BackendError e) { loginErrors.push_back(e.code); });
    manager->LoggedOut.Subscribe([this](int code) { loggedOut.push_back(code); });
    manager->LoginSuccess.Subscribe([this] { ++logins; });
    manager->SubmitScoreTimeCheckResult.Subscribe(
        [this](bool same) { timeChecks.push_back(same); });
    manager->ScoreSubmissionSettled.Subscribe(
        [this](ScoreSubmission s) { settled.push_back(std::move(s)); });
  }

  BackendClient& Client() { return *BackendConnection::Of(t.GetEngine()).Client(); }

  // Runs ticks until nothing is in flight (and at least one tick ran).
  void Settle(int maxTicks = 600) {
    for (int i = 0; i < maxTicks; ++i) {
      Client().WaitForAnswers();
      t.Step();
      if (Client().PendingCount() == 0 && manager->currentlyProcessingRequests == 0) return;
    }
  }

  void LogIn() {
    ASSERT_TRUE(manager->Login(false));
    Settle();
    ASSERT_TRUE(manager->isLoggedIn) << "the login did not finish";
  }

  engine::test::TestEngine t;
  PlayfabManager* manager = nullptr;
  std::vector<int> genericErrors;
  std::vector<int> loginErrors;
  std::vector<int> loggedOut;
  std::vector<bool> timeChecks;
  std::vector<ScoreSubmission> settled;
  int logins = 0;
};

}  // namespace handhold::test
