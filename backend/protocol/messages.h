// The requests the game sends to the backend and the answers it reads back, as plain values shared
// by the service, the HTTP server and both client transports. Names of statistics, title-data keys
// and server functions are the game's own and are listed here once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/protocol/date_time.h"

namespace handhold::backend {

// The game's title identifier, a build setting the client sends with its login.
inline constexpr const char* kHandholdTitleId = "HH7C1";

inline constexpr const char* kInfiniteClimb = "InfiniteClimb";
inline constexpr const char* kTimedClimbFixed = "TimedClimbFixed";

inline constexpr const char* kTimedPlayerCountToday = "TimedPlayerCountToday";
inline constexpr const char* kTimedPlayerCountYesterday = "TimedPlayerCountYesterday";
inline constexpr const char* kInfinitePlayerCountToday = "InfinitePlayerCountToday";
inline constexpr const char* kInfinitePlayerCountYesterday = "InfinitePlayerCountYesterday";

inline constexpr const char* kGetQuickLBDetails = "GetQuickLBDetails";
inline constexpr const char* kGetCurrentPlayerDailyLeaderboardDetails =
    "GetCurrentPlayerDailyLeaderboardDetails";
inline constexpr const char* kGetYesterdayPlayerDailyLeaderboardDetails =
    "GetYesterdayPlayerDailyLeaderboardDetails";
inline constexpr const char* kGetCurrentPlayerWeeklyLeaderboardDetails =
    "GetCurrentPlayerWeeklyLeaderboardDetails";
inline constexpr const char* kGetLastWeekPlayerWeeklyLeaderboardDetails =
    "GetLastWeekPlayerWeeklyLeaderboardDetails";

// Largest page a leaderboard request may ask for.
inline constexpr int kMaxLeaderboardResults = 100;

struct LoginRequest {
  std::string titleId;
  std::string customId;
  bool createAccount = true;
  bool getAccountInfo = true;  // ask for the account's title info (its display name)
};

struct LoginResult {
  std::string playerId;
  std::string sessionTicket;
  bool newlyCreated = false;
  std::optional<std::string> titleDisplayName;  // absent when the account never got one
};

struct ServerTimeRequest {};

struct ServerTimeResult {
  TimePoint time;
};

struct StatisticUpdate {
  std::string statisticName;
  std::int32_t value = 0;
};

// Largest replay a score may carry (a climb of well over an hour; the JSON body carries it as
// base64, a third larger).
inline constexpr std::size_t kMaxReplayBytes = 256 * 1024;

struct UpdateStatisticsRequest {
  std::vector<StatisticUpdate> statistics;
  // The replay of the climb that made the score (the game's replay format), which a verifying
  // board re-runs before it ranks the score; empty when none is sent.
  std::string replay;
};

struct UpdateStatisticsResult {};

// Version 0 (or absent) reads the current version.
struct LeaderboardRequest {
  std::string statisticName;
  int startPosition = 0;
  int maxResults = 10;
  std::optional<int> version;
};

struct LeaderboardAroundPlayerRequest {
  std::string statisticName;
  int maxResults = 10;
  std::optional<int> version;
};

struct LeaderboardEntry {
  std::optional<std::string> displayName;
  std::string playerId;
  int position = 0;  // 0-based
  std::int32_t statValue = 0;
};

struct LeaderboardResult {
  std::vector<LeaderboardEntry> entries;
  int version = 0;
};

struct UpdateDisplayNameRequest {
  std::string displayName;
};

struct UpdateDisplayNameResult {
  std::string displayName;
};

// The day's best verified climb of a statistic, for the game to race as a ghost. Version 0 (or
// absent) is today's.
struct GhostRequest {
  std::string statisticName;
  std::optional<int> version;
};

struct GhostResult {
  bool found = false;  // no verified climb that day yet
  std::string playerId;
  std::optional<std::string> displayName;
  std::int32_t value = 0;
  std::string track;  // the climber's path (the verifier's track format)
  int version = 0;
};

struct ExecuteFunctionRequest {
  std::string functionName;
  nlohmann::json parameters;  // null when none
  bool generateEvent = false;
};

struct ExecuteFunctionResult {
  nlohmann::json functionResult;
};

}  // namespace handhold::backend
