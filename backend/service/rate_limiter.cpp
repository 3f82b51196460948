#include "backend/service/rate_limiter.h"

#include <iterator>

namespace handhold::backend {

RateLimiter::RateLimiter(const ServiceOptions& options)
    : windowMillis(std::max<std::int64_t>(1, options.rateWindow.count())),
      maxRequests(options.maxRequestsPerWindow),
      maxUpdates(options.maxStatisticUpdatesPerWindow),
      maxConcurrent(options.maxConcurrentRequestsPerSession) {}

std::optional<BackendFailure> RateLimiter::Admit(std::uint64_t session, TimePoint now,
                                                 bool statisticUpdate) {
  const std::int64_t nowMillis = now.time_since_epoch().count();
  Shard& shard = ShardOf(session);
  std::lock_guard lock(shard.mutex);
  if (++shard.admitsSinceSweep >= 10'000) SweepIdle(shard, nowMillis);
  Usage& u = shard.usage[session];
  if (nowMillis - u.windowStart >= windowMillis || nowMillis < u.windowStart) {
    u.windowStart = nowMillis;
    u.requests = 0;
    u.updates = 0;
  }
  // Every attempt counts against the request rate, refused ones included.
  ++u.requests;
  if (maxConcurrent > 0 && u.inFlight >= maxConcurrent) {
    return Failure(ErrorCode::ConcurrentRequestLimitExceeded,
                   "Too many requests of this session at once; wait for the answers.");
  }
  if (maxRequests > 0 && u.requests > maxRequests) {
    return Failure(ErrorCode::ClientRequestRateExceeded,
                   "Too many requests from this session; try again in a minute.");
  }
  if (statisticUpdate && maxUpdates > 0 && u.updates >= maxUpdates) {
    return Failure(ErrorCode::DataUpdateRateExceeded,
                   "Too many statistic updates from this session; try again in a minute.");
  }
  if (statisticUpdate) ++u.updates;
  ++u.inFlight;
  return std::nullopt;
}

void RateLimiter::Release(std::uint64_t session) {
  Shard& shard = ShardOf(session);
  std::lock_guard lock(shard.mutex);
  auto it = shard.usage.find(session);
  if (it != shard.usage.end() && it->second.inFlight > 0) --it->second.inFlight;
}

void RateLimiter::SweepIdle(Shard& shard, std::int64_t nowMillis) {
  shard.admitsSinceSweep = 0;
  std::erase_if(shard.usage, [&](const auto& item) {
    return item.second.inFlight == 0 && nowMillis - item.second.windowStart >= windowMillis;
  });
}

}  // namespace handhold::backend
