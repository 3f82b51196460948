// Per-session limits: requests and statistic updates per fixed window, and requests handled at
// once. Windows follow the service's clock, so tests step through them.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "backend/protocol/date_time.h"
#include "backend/protocol/result.h"
#include "backend/service/service_options.h"

namespace handhold::backend {

class RateLimiter {
 public:
  explicit RateLimiter(const ServiceOptions& options);

  // Counts one request of the session; a failure (ClientRequestRateExceeded,
  // DataUpdateRateExceeded or ConcurrentRequestLimitExceeded) means it must not run. On success
  // the caller must Release the session when the request ends.
  std::optional<BackendFailure> Admit(std::uint64_t session, TimePoint now, bool statisticUpdate);
  void Release(std::uint64_t session);

 private:
  struct Usage {
    std::int64_t windowStart = 0;
    int requests = 0;
    int updates = 0;
    int inFlight = 0;
  };

  // Sessions are spread over shards so concurrent requests of different players rarely wait on
  // one another's lock.
  struct Shard {
    std::mutex mutex;
    std::unordered_map<std::uint64_t, Usage> usage;
    std::uint64_t admitsSinceSweep = 0;
  };
  static constexpr std::size_t kShards = 64;

  Shard& ShardOf(std::uint64_t session) { return shards[session % kShards]; }
  void SweepIdle(Shard& shard, std::int64_t nowMillis);

  std::int64_t windowMillis;
  int maxRequests;
  int maxUpdates;
  int maxConcurrent;
  std::array<Shard, kShards> shards;
};

}  // namespace handhold::backend
