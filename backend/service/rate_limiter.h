// Limits per key (an account, or a client's address): requests and statistic updates per fixed
// window, and requests handled at once. Windows follow the service's clock, so tests step through
// them.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "backend/protocol/date_time.h"
#include "backend/protocol/result.h"

namespace handhold::backend {

struct RateLimits {
  std::chrono::milliseconds window = std::chrono::minutes(1);
  int maxRequests = 0;  // 0 switches a limit off
  int maxUpdates = 0;
  int maxConcurrent = 0;
};

class RateLimiter {
 public:
  // Keys are spread over this many shards by key % kShards; each shard sweeps out its idle keys
  // after every kAdmitsBetweenSweeps admissions.
  static constexpr std::size_t kShards = 64;
  static constexpr std::uint64_t kAdmitsBetweenSweeps = 10'000;

  // `holder` names what is limited in the refusals ("account", "address").
  RateLimiter(RateLimits limits, std::string holder);

  // Counts one request of `key`; a failure (ClientRequestRateExceeded, DataUpdateRateExceeded or
  // ConcurrentRequestLimitExceeded) means it must not run. On success the caller must Release the
  // key when the request ends.
  std::optional<BackendFailure> Admit(std::uint64_t key, TimePoint now, bool statisticUpdate);
  void Release(std::uint64_t key);
  // How many keys the limiter is tracking. Keys idle past their window are swept out every so
  // often, so this follows the players of the last minute, not every player ever seen.
  std::size_t KeysTracked();

 private:
  struct Usage {
    std::int64_t windowStart = 0;
    int requests = 0;
    int updates = 0;
    int inFlight = 0;
  };

  // Keys are spread over shards so concurrent requests of different players rarely wait on one
  // another's lock.
  struct Shard {
    std::mutex mutex;
    std::unordered_map<std::uint64_t, Usage> usage;
    std::uint64_t admitsSinceSweep = 0;
  };
  Shard& ShardOf(std::uint64_t key) { return shards[key % kShards]; }
  void SweepIdle(Shard& shard, std::int64_t nowMillis);

  std::int64_t windowMillis;
  RateLimits limits;
  std::string holder;
  std::array<Shard, kShards> shards;
};

}  // namespace handhold::backend
