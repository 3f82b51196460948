/*
 * Translates statistics between their protocol names, the enum and the game's modes, and bounds
 * their values.
 */
#include "backend/service/statistic_rules.h"

#include "backend/protocol/messages.h"

namespace handhold::backend {

namespace {
constexpr std::int64_t kMaxInfiniteTenthsOfMetre = 10'000'000;
// 24 hours of 3600 seconds in tenths: 864,000.
constexpr std::int64_t kMaxTimedTenthsOfSecond = 24 * 3600 * 10;
}  // namespace

std::optional<Statistic> StatisticFromName(std::string_view name) {
  if (name == kInfiniteClimb) return Statistic::InfiniteClimb;
  if (name == kTimedClimbFixed) return Statistic::TimedClimbFixed;
  return std::nullopt;
}

std::string_view StatisticName(Statistic statistic) {
  // Anything but InfiniteClimb takes the timed name, so a third statistic would need its own case
  // here and in GameModeOf.
  return statistic == Statistic::InfiniteClimb ? kInfiniteClimb : kTimedClimbFixed;
}

std::string_view GameModeOf(Statistic statistic) {
  return statistic == Statistic::InfiniteClimb ? "Infinite" : "FixedHeight";
}

bool IsSaneStatisticValue(Statistic statistic, std::int64_t value) {
  if (statistic == Statistic::InfiniteClimb)
    return value >= 0 && value <= kMaxInfiniteTenthsOfMetre;
  // A climb of 12.3 s is stored as -123; zero is refused.
  return value <= -1 && value >= -kMaxTimedTenthsOfSecond;
}

}  // namespace handhold::backend
