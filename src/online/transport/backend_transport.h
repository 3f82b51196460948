// How the game's backend client reaches a backend: one blocking call per request, made on the
// client's worker thread. Two transports implement it: the service in-process (embedded) and JSON
// over HTTP. A transport never throws and never waits without bound: every problem is a failure.
#pragma once

#include <string>

#include "backend/protocol/messages.h"
#include "backend/protocol/result.h"

namespace handhold {

using backend::Result;

class BackendTransport {
 public:
  virtual ~BackendTransport() = default;

  virtual Result<backend::LoginResult> LoginWithCustomId(const backend::LoginRequest& request) = 0;
  virtual Result<backend::ServerTimeResult> GetServerTime(const std::string& ticket) = 0;
  virtual Result<backend::UpdateStatisticsResult> UpdatePlayerStatistics(
      const std::string& ticket, const backend::UpdateStatisticsRequest& request) = 0;
  virtual Result<backend::LeaderboardResult> GetLeaderboard(
      const std::string& ticket, const backend::LeaderboardRequest& request) = 0;
  virtual Result<backend::LeaderboardResult> GetLeaderboardAroundPlayer(
      const std::string& ticket, const backend::LeaderboardAroundPlayerRequest& request) = 0;
  virtual Result<backend::UpdateDisplayNameResult> UpdateUserTitleDisplayName(
      const std::string& ticket, const backend::UpdateDisplayNameRequest& request) = 0;
  virtual Result<backend::ExecuteFunctionResult> ExecuteFunction(
      const std::string& ticket, const backend::ExecuteFunctionRequest& request) = 0;
};

}  // namespace handhold
