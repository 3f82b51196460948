/*
 * Admit counts a request in its key's shard and either refuses it or takes an in-flight slot,
 * which Release gives back. All of a key's state is read and changed under its shard's mutex.
 */
#include "backend/service/rate_limiter.h"

#include <fmt/format.h>

namespace handhold::backend {

RateLimiter::RateLimiter(RateLimits limits, std::string holder)
    : windowMillis(std::max<std::int64_t>(1, limits.window.count())),
      limits(limits),
      holder(std::move(holder)) {}

std::optional<BackendFailure> RateLimiter::Admit(std::uint64_t key, TimePoint now,
                                                 bool statisticUpdate) {
  const std::int64_t nowMillis = now.time_since_epoch().count();
  Shard& shard = ShardOf(key);
  std::lock_guard lock(shard.mutex);
  // Sweeping comes before the lookup below: a new entry, still with windowStart 0 and nothing in
  // flight, could be swept and leave the reference dangling.
  if (++shard.admitsSinceSweep >= kAdmitsBetweenSweeps) SweepIdle(shard, nowMillis);
  Usage& u = shard.usage[key];
  // A clock that moved back also restarts the window, or the old counts could persist far longer
  // than one window.
  if (nowMillis - u.windowStart >= windowMillis || nowMillis < u.windowStart) {
    u.windowStart = nowMillis;
    u.requests = 0;
    u.updates = 0;
  }
  // Every attempt counts against the request rate, refused ones included.
  ++u.requests;
  if (limits.maxConcurrent > 0 && u.inFlight >= limits.maxConcurrent) {
    return Failure(
        ErrorCode::ConcurrentRequestLimitExceeded,
        fmt::format("Too many requests of this {} at once; wait for the answers.", holder));
  }
  // requests already includes this attempt but updates does not, hence > here and >= below: a
  // limit of 3 admits three either way.
  if (limits.maxRequests > 0 && u.requests > limits.maxRequests) {
    return Failure(ErrorCode::ClientRequestRateExceeded,
                   fmt::format("Too many requests from this {}; try again in a minute.", holder));
  }
  if (statisticUpdate && limits.maxUpdates > 0 && u.updates >= limits.maxUpdates) {
    return Failure(
        ErrorCode::DataUpdateRateExceeded,
        fmt::format("Too many statistic updates from this {}; try again in a minute.", holder));
  }
  if (statisticUpdate) ++u.updates;
  // Reached only on admission, so releasing a refused request would free another's slot.
  ++u.inFlight;
  return std::nullopt;
}

void RateLimiter::Release(std::uint64_t key) {
  Shard& shard = ShardOf(key);
  std::lock_guard lock(shard.mutex);
  auto it = shard.usage.find(key);
  if (it != shard.usage.end() && it->second.inFlight > 0) --it->second.inFlight;
}

std::size_t RateLimiter::KeysTracked() {
  std::size_t keys = 0;
  for (Shard& shard : shards) {
    std::lock_guard lock(shard.mutex);
    keys += shard.usage.size();
  }
  return keys;
}

void RateLimiter::SweepIdle(Shard& shard, std::int64_t nowMillis) {
  shard.admitsSinceSweep = 0;
  std::erase_if(shard.usage, [&](const auto& item) {
    // Entries in flight stay even when their window is over, so Release still finds their count.
    // The caller holds the shard's mutex.
    return item.second.inFlight == 0 && nowMillis - item.second.windowStart >= windowMillis;
  });
}

}  // namespace handhold::backend
