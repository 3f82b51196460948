// The rate limiter forgets keys (accounts, addresses) once they have been idle for a whole window,
// so its memory follows the players of the last minute; a key still counting against a limit, or
// with a request in flight, must survive the clean-up.
#include "backend/service/rate_limiter.h"

#include <gtest/gtest.h>

#include <chrono>

namespace handhold::backend {
namespace {

using std::chrono::seconds;

const TimePoint kStart{std::chrono::milliseconds{1'772'600'000'000}};

// Keys that share shard 0, where the sweeps below run.
std::uint64_t ShardZeroKey(std::uint64_t n) {
  return n * RateLimiter::kShards;
}

// Admissions in shard 0 until it has swept once more (assuming `done` since the last sweep), each
// released at once; key `n` of shard 0 is the one knocking.
void SweepShardZero(RateLimiter& limiter, TimePoint now, std::uint64_t done, std::uint64_t n) {
  for (std::uint64_t i = done; i < RateLimiter::kAdmitsBetweenSweeps; ++i) {
    if (!limiter.Admit(ShardZeroKey(n), now, false)) limiter.Release(ShardZeroKey(n));
  }
}

TEST(RateLimiter, KeysIdleForAWholeWindowAreSweptOut) {
  RateLimiter limiter({std::chrono::minutes(1), 100, 10, 8}, "account");
  for (std::uint64_t n = 1; n <= 1000; ++n) {
    ASSERT_FALSE(limiter.Admit(ShardZeroKey(n), kStart, false));
    limiter.Release(ShardZeroKey(n));
  }
  EXPECT_EQ(limiter.KeysTracked(), 1000u);
  // Half a window later nothing is idle long enough yet.
  SweepShardZero(limiter, kStart + seconds(30), 1000, 5000);
  EXPECT_EQ(limiter.KeysTracked(), 1001u);
  // A whole window after their last request they go; the knocking key stays.
  SweepShardZero(limiter, kStart + seconds(60), 0, 5000);
  EXPECT_EQ(limiter.KeysTracked(), 1u);
}

TEST(RateLimiter, KeysStillCountingSurviveTheSweep) {
  struct Case {
    const char* what;
    RateLimits limits;
    bool release;        // whether the key's requests end before the sweep
    seconds sweptAfter;  // since the key's requests
    ErrorCode refusal;   // what the key gets after the sweep
  };
  const Case cases[] = {
      {"a request still in flight after its window",
       {std::chrono::minutes(1), 0, 0, 3},
       false,
       seconds(61),
       ErrorCode::ConcurrentRequestLimitExceeded},
      {"a spent rate inside its window",
       {std::chrono::minutes(1), 3, 0, 0},
       true,
       seconds(59),
       ErrorCode::ClientRequestRateExceeded},
  };
  for (const Case& c : cases) {
    RateLimiter limiter(c.limits, "account");
    const std::uint64_t key = ShardZeroKey(1);
    for (int i = 0; i < 3; ++i) {
      ASSERT_FALSE(limiter.Admit(key, kStart, false)) << c.what;
      if (c.release) limiter.Release(key);
    }
    const TimePoint later = kStart + c.sweptAfter;
    SweepShardZero(limiter, later, 3, 2);
    EXPECT_EQ(limiter.KeysTracked(), 2u) << c.what;
    const auto refused = limiter.Admit(key, later, false);
    ASSERT_TRUE(refused) << c.what;
    EXPECT_EQ(refused->code, static_cast<int>(c.refusal)) << c.what;
  }
}

}  // namespace
}  // namespace handhold::backend
