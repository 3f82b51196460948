// The game-backend service: accounts by custom id, session tickets, server time, daily-versioned
// statistics with their leaderboards, display names and the game's server functions. Thread-safe:
// the HTTP server calls it from many threads, the embedded transport from one. Reads are answered
// from memory (order-statistic boards, player directory); writes are group-committed to SQLite and
// acknowledged once durable.
#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "backend/protocol/messages.h"
#include "backend/protocol/result.h"
#include "backend/service/atomic_histogram.h"
#include "backend/service/board_set.h"
#include "backend/service/caller.h"
#include "backend/service/clock.h"
#include "backend/service/planned_write.h"
#include "backend/service/player_directory.h"
#include "backend/service/rate_limiter.h"
#include "backend/service/service_options.h"
#include "backend/service/session_table.h"
#include "backend/storage/account_status.h"
#include "backend/storage/wal_checkpointer.h"

namespace handhold::backend {

class Storage;

// An empty result for requests that only succeed or fail.
struct Done {};

class BackendService {
 public:
  // Opens the database at options.databasePath and rebuilds the in-memory boards; a storage that
  // cannot be opened gives ServiceUnavailable.
  static Result<std::unique_ptr<BackendService>> Open(ServiceOptions options,
                                                      std::shared_ptr<const Clock> clock);
  ~BackendService();
  BackendService(const BackendService&) = delete;
  BackendService& operator=(const BackendService&) = delete;

  // Every request enters here: admission, the ticket check and the limits its endpoint's row
  // names, then the endpoint's method. Defined with the endpoint table (endpoint_table.h).
  template <typename Request>
  auto Handle(const RequestOrigin& origin, const Request& request);
  // The same for a caller that must not wait: `reply` gets the answer, on this thread for a read
  // or a refusal, and on the writer thread once a write's commit is known (so it must not wait
  // either).
  template <typename Request, typename Reply>
  void HandleThen(const RequestOrigin& origin, const Request& request, Reply reply);

  // Whether a read is answered from memory, without loading a board from storage (a board of an
  // old day may take a second to load, which must not hold a network thread).
  bool AnswersFromMemory(const LeaderboardRequest& request) const;
  bool AnswersFromMemory(const LeaderboardAroundPlayerRequest& request) const;
  // The ghost is read from storage.
  bool AnswersFromMemory(const GhostRequest&) const { return false; }
  template <typename Request>
  bool AnswersFromMemory(const Request&) const {
    return true;  // the server time, and the summaries, whose boards are always kept
  }
  // Whether a write's checks before its commit run without waiting: a score's climb is re-run
  // first when scores are verified.
  bool ChecksWithoutWaiting(const UpdateStatisticsRequest&) const { return !options.verifier; }
  template <typename Request>
  bool ChecksWithoutWaiting(const Request&) const {
    return true;
  }

  // The endpoints' work for an admitted caller; reach them through Handle. Writes return their
  // plan, which Handle commits.
  PlannedWrite<LoginResult> LoginWithCustomId(const Caller& caller, const LoginRequest& request);
  Result<ServerTimeResult> GetServerTime(const Caller& caller, const ServerTimeRequest& request);
  PlannedWrite<UpdateStatisticsResult> UpdatePlayerStatistics(
      const Caller& caller, const UpdateStatisticsRequest& request);
  Result<LeaderboardResult> GetLeaderboard(const Caller& caller, const LeaderboardRequest& request);
  Result<LeaderboardResult> GetLeaderboardAroundPlayer(
      const Caller& caller, const LeaderboardAroundPlayerRequest& request);
  PlannedWrite<UpdateDisplayNameResult> UpdateUserTitleDisplayName(
      const Caller& caller, const UpdateDisplayNameRequest& request);
  Result<ExecuteFunctionResult> ExecuteFunction(const Caller& caller,
                                                const ExecuteFunctionRequest& request);
  Result<GhostResult> GetGhost(const Caller& caller, const GhostRequest& request);

  // Operator actions, also reachable from the command line of handhold-backend.
  Result<Done> SetAccountStatus(const std::string& playerId, AccountStatus status);
  Result<Done> SetRequestsDisabled(bool disabled);

  // The current leaderboard version (UTC day number) by the service's clock.
  int CurrentVersion() const;

  // For the operator's health check and metrics page.
  const std::string& DatabasePath() const { return options.databasePath; }
  std::size_t PendingWrites() const;
  const AtomicHistogram& CommitBatchSizes() const;
  std::size_t BoardsInMemory() const;

  // Commits queued writes and stops background work; later requests get ServiceUnavailable.
  void Shutdown();

 private:
  // Holds a request's place while it runs: the in-flight count and the limiters' concurrency
  // slots it took are given back when it ends.
  class Admission {
   public:
    explicit Admission(BackendService& service);
    ~Admission();
    Admission(const Admission&) = delete;
    Admission& operator=(const Admission&) = delete;

    Caller caller;
    BackendService& service;
    const int inFlightValue;
    bool accountSlot = false;
    bool addressSlot = false;
    std::uint64_t addressKey = 0;
  };

  BackendService(ServiceOptions options, std::shared_ptr<const Clock> clock);
  void LoadFromStorage();
  // Display-name keys made under an older rule are made again (once, at start).
  static void RekeyDisplayNames(Storage& storage);

  // Admission, ticket check and rate limits by the endpoint's rate class; fills admission.caller.
  std::optional<BackendFailure> Admit(const RequestOrigin& origin, RateClass rate,
                                      Admission& admission);
  std::optional<BackendFailure> Authenticate(std::string_view ticket, Caller& caller) const;
  // The answer to an exception that escaped an endpoint's method.
  static BackendFailure FailureOf(const std::exception& error);

  // Runs `read` on a board with the shared lock held, building it from storage first if needed.
  template <typename Read>
  auto ReadBoard(const BoardKey& key, TimePoint now, Read&& read);
  // The board a durable write changes, loaded first if it is not in memory; state lock held.
  OrderStatisticIndex& BoardForWrite(const BoardKey& key, TimePoint now);
  // A board as storage holds it, read on the reader connection.
  OrderStatisticIndex LoadStoredBoard(const BoardKey& key);
  // Puts a loaded board in memory (evicting old ones past the limits); state lock held.
  OrderStatisticIndex& KeepBoard(const BoardKey& key, OrderStatisticIndex board, TimePoint now);
  std::vector<BoardKey> PinnedBoards(TimePoint now) const;

  Result<int> ResolveVersion(const std::optional<int>& requested, TimePoint now) const;
  LeaderboardResult MakePage(const OrderStatisticIndex& board, std::size_t start, std::size_t count,
                             int version) const;
  nlohmann::json Summary(const BoardKey& board, std::int64_t playerId, TimePoint now,
                         std::optional<BoardKey> countBoard = std::nullopt);
  Result<ExecuteFunctionResult> QuickLeaderboardDetails(const Caller& caller,
                                                        const nlohmann::json& parameters);

  void WatchOperatorChanges();
  void ApplyStatusChange(std::int64_t playerId, AccountStatus status);

  const ServiceOptions options;
  const std::shared_ptr<const Clock> clock;
  std::unique_ptr<Storage> writerStorage;  // used only by the commit queue's thread
  std::unique_ptr<Storage> readerStorage;  // board loads and the operator watch
  std::mutex readerStorageMutex;
  std::unique_ptr<WalCheckpointer> checkpointer;

  mutable std::shared_mutex stateLock;
  PlayerDirectory players;
  SessionTable sessions;
  BoardSet boards;

  std::atomic<bool> requestsDisabled{false};
  std::atomic<bool> stopped{false};
  mutable std::atomic<int> inFlight{0};
  RateLimiter accountLimiter;
  RateLimiter addressLimiter;
  RateLimiter addressLoginLimiter;
  RateLimiter accountLoginLimiter;
  std::int64_t nextSeq = 1;                 // writer thread only
  std::int64_t lastSessionSweepMillis = 0;  // writer thread only
  std::int64_t lastStatusSeq = 0;           // writer thread only (the watcher's jobs)

  std::unique_ptr<CommitQueue> commits;
  std::mutex watcherMutex;
  std::condition_variable watcherWake;
  std::thread watcher;
};

}  // namespace handhold::backend
