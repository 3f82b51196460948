// ScriptedTransport: a backend whose answers the test writes. Each request kind answers with the
// failure the test set for it, or with a plain success (the time from `time`); every request is
// counted. Runs on the client's worker thread, so everything it shares is behind a lock.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

#include "backend/protocol/date_time.h"
#include "online/transport/backend_transport.h"

namespace handhold::test {

// Answers backend requests from a Script that the test and the transport share through a
// shared_ptr, so a test can change the answers after the transport has moved into the client.
// SendAny picks the Answer overload for the request's type; that overload asks Failure, which
// counts the request and looks for a scripted code, and otherwise builds a success. What Fail,
// Succeed or SetTime change holds for requests answered afterwards, not for earlier ones.
class ScriptedTransport : public BackendTransport {
 public:
  struct Script {
    std::mutex mutex;
    backend::TimePoint time = backend::ParseIso8601("2026-03-04T10:00:00Z").value();
    std::optional<std::string> displayName = "Summit Sam";
    // Request kind ("login", "time", "statistics", "leaderboard", "name", "function", "ghost") to
    // the code it fails with; absent kinds succeed.
    std::map<std::string, int> failures;
    // ParseQuickLBDetails reads this as position 10, score 1234 and percentile 5.
    nlohmann::json functionResult = {
        {"TotalPlayerCount", "200"}, {"PlayerPosition", 9}, {"PlayerScore", -1234}};
    std::map<std::string, int> sent;
    std::vector<backend::StatisticUpdate> statistics;

    void Fail(const std::string& kind, int code) {
      std::lock_guard lock(mutex);
      failures[kind] = code;
    }
    void Succeed(const std::string& kind) {
      std::lock_guard lock(mutex);
      failures.erase(kind);
    }
    int Sent(const std::string& kind) {
      std::lock_guard lock(mutex);
      // A kind not asked for yet is added here with a count of 0.
      return sent[kind];
    }
    void SetTime(const char* iso) {
      std::lock_guard lock(mutex);
      time = backend::ParseIso8601(iso).value();
    }
  };

  explicit ScriptedTransport(std::shared_ptr<Script> script) : script(std::move(script)) {}

 protected:
  AnyResult SendAny(const std::string&, const AnyRequest& request) override {
    return std::visit(
        [&](const auto& r) -> AnyResult {
          using Request = std::decay_t<decltype(r)>;
          constexpr std::size_t index = backend::Endpoints::IndexOf<Request>();
          // The result is placed by index, not by type: both leaderboard requests answer with
          // Result<LeaderboardResult>, so the type alone would not tell which alternative is
          // meant.
          return AnyResult(std::in_place_index<index>, Answer(r));
        },
        request);
  }

 private:
  Result<backend::LoginResult> Answer(const backend::LoginRequest&) {
    // Failure takes and releases the mutex itself, so it has to run before the lock below:
    // std::mutex is not recursive, and locking it twice on one thread would typically hang. The
    // other answers that lock keep the same order.
    if (auto f = Failure("login")) return *f;
    std::lock_guard lock(script->mutex);
    return backend::LoginResult{"PLAYER1", "ticket", false, script->displayName};
  }
  Result<backend::ServerTimeResult> Answer(const backend::ServerTimeRequest&) {
    if (auto f = Failure("time")) return *f;
    std::lock_guard lock(script->mutex);
    return backend::ServerTimeResult{script->time};
  }
  Result<backend::UpdateStatisticsResult> Answer(const backend::UpdateStatisticsRequest& request) {
    // A scripted failure returns before anything is recorded, so statistics holds accepted scores
    // only.
    if (auto f = Failure("statistics")) return *f;
    std::lock_guard lock(script->mutex);
    for (const auto& s : request.statistics) script->statistics.push_back(s);
    return backend::UpdateStatisticsResult{};
  }
  Result<backend::LeaderboardResult> Answer(const backend::LeaderboardRequest&) {
    if (auto f = Failure("leaderboard")) return *f;
    // The version is the UTC day number of the default time; SetTime does not move it.
    return backend::LeaderboardResult{{}, 20516};
  }
  Result<backend::LeaderboardResult> Answer(const backend::LeaderboardAroundPlayerRequest&) {
    if (auto f = Failure("leaderboard")) return *f;
    return backend::LeaderboardResult{{}, 20516};
  }
  Result<backend::UpdateDisplayNameResult> Answer(
      const backend::UpdateDisplayNameRequest& request) {
    if (auto f = Failure("name")) return *f;
    return backend::UpdateDisplayNameResult{request.displayName};
  }
  Result<backend::ExecuteFunctionResult> Answer(const backend::ExecuteFunctionRequest&) {
    if (auto f = Failure("function")) return *f;
    std::lock_guard lock(script->mutex);
    return backend::ExecuteFunctionResult{script->functionResult};
  }

  Result<backend::GhostResult> Answer(const backend::GhostRequest&) {
    if (auto f = Failure("ghost")) return *f;
    return backend::GhostResult{};
  }

  std::optional<backend::BackendFailure> Failure(const std::string& kind) {
    std::lock_guard lock(script->mutex);
    // Counted before the lookup, so failed attempts show in Sent too; the retry test that expects
    // 3 requests relies on that.
    ++script->sent[kind];
    auto it = script->failures.find(kind);
    if (it == script->failures.end()) return std::nullopt;
    return backend::BackendFailure{it->second, "scripted failure of " + kind};
  }

  std::shared_ptr<Script> script;
};

}  // namespace handhold::test
