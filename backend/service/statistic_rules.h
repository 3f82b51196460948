// The two statistics the game keeps, their storage numbers and the values we accept for each.
// InfiniteClimb is tenths of a metre (0 up); TimedClimbFixed is negative tenths of a second, so
// for both the larger value is the better one.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace handhold::backend {

enum class Statistic : int { InfiniteClimb = 1, TimedClimbFixed = 2 };

inline constexpr Statistic kAllStatistics[] = {Statistic::InfiniteClimb,
                                               Statistic::TimedClimbFixed};

std::optional<Statistic> StatisticFromName(std::string_view name);
std::string_view StatisticName(Statistic statistic);

// The game's name of the mode whose runs a statistic ranks ("Infinite", "FixedHeight").
std::string_view GameModeOf(Statistic statistic);

// InfiniteClimb: 0 to 1,000,000 m; TimedClimbFixed: a climb of 0.1 s to 24 h.
bool IsSaneStatisticValue(Statistic statistic, std::int64_t value);

// Does the statistic also keep a Monday-to-Sunday weekly board?
inline bool HasWeeklyBoard(Statistic statistic) {
  return statistic == Statistic::TimedClimbFixed;
}

}  // namespace handhold::backend
