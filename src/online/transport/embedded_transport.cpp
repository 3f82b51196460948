#include "online/transport/embedded_transport.h"

#include <system_error>

#include <spdlog/spdlog.h>

namespace handhold {

using namespace backend;

EmbeddedTransport::EmbeddedTransport(std::filesystem::path databasePath,
                                     std::shared_ptr<const Clock> clock)
    : databasePath(std::move(databasePath)), clock(std::move(clock)) {}

EmbeddedTransport::EmbeddedTransport(std::shared_ptr<BackendService> service)
    : service(std::move(service)) {}

BackendService* EmbeddedTransport::Service(BackendFailure& failure) {
  if (service) return service.get();
  std::error_code error;
  if (databasePath.has_parent_path())
    std::filesystem::create_directories(databasePath.parent_path(), error);
  ServiceOptions options;
  options.databasePath = databasePath.string();
  auto opened = BackendService::Open(options, clock);
  if (!opened.Ok()) {
    // Not kept: the next request tries again, so a full disk that is cleared recovers.
    failure = opened.Error();
    return nullptr;
  }
  service = std::move(opened.Value());
  spdlog::info("embedded backend opened at {}", databasePath.string());
  return service.get();
}

template <typename T, typename Body>
Result<T> EmbeddedTransport::Forward(Body&& body) {
  BackendFailure failure;
  BackendService* backendService = Service(failure);
  if (!backendService) return failure;
  return body(*backendService);
}

Result<LoginResult> EmbeddedTransport::LoginWithCustomId(const LoginRequest& request) {
  return Forward<LoginResult>([&](BackendService& s) { return s.LoginWithCustomId(request); });
}

Result<ServerTimeResult> EmbeddedTransport::GetServerTime(const std::string& ticket) {
  return Forward<ServerTimeResult>([&](BackendService& s) { return s.GetServerTime(ticket); });
}

Result<UpdateStatisticsResult> EmbeddedTransport::UpdatePlayerStatistics(
    const std::string& ticket, const UpdateStatisticsRequest& request) {
  return Forward<UpdateStatisticsResult>(
      [&](BackendService& s) { return s.UpdatePlayerStatistics(ticket, request); });
}

Result<LeaderboardResult> EmbeddedTransport::GetLeaderboard(const std::string& ticket,
                                                            const LeaderboardRequest& request) {
  return Forward<LeaderboardResult>(
      [&](BackendService& s) { return s.GetLeaderboard(ticket, request); });
}

Result<LeaderboardResult> EmbeddedTransport::GetLeaderboardAroundPlayer(
    const std::string& ticket, const LeaderboardAroundPlayerRequest& request) {
  return Forward<LeaderboardResult>(
      [&](BackendService& s) { return s.GetLeaderboardAroundPlayer(ticket, request); });
}

Result<UpdateDisplayNameResult> EmbeddedTransport::UpdateUserTitleDisplayName(
    const std::string& ticket, const UpdateDisplayNameRequest& request) {
  return Forward<UpdateDisplayNameResult>(
      [&](BackendService& s) { return s.UpdateUserTitleDisplayName(ticket, request); });
}

Result<ExecuteFunctionResult> EmbeddedTransport::ExecuteFunction(
    const std::string& ticket, const ExecuteFunctionRequest& request) {
  return Forward<ExecuteFunctionResult>(
      [&](BackendService& s) { return s.ExecuteFunction(ticket, request); });
}

}  // namespace handhold
