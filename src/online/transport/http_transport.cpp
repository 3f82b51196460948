#include "online/transport/http_transport.h"

#include <httplib.h>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "backend/protocol/json_codec.h"

namespace handhold {

using namespace backend;

namespace {

template <typename Duration>
std::pair<time_t, time_t> SecondsAndMicros(Duration duration) {
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(duration).count();
  return {static_cast<time_t>(micros / 1'000'000), static_cast<time_t>(micros % 1'000'000)};
}

}  // namespace

HttpTransport::HttpTransport(std::string url, HttpTransportOptions options)
    : baseUrl(std::move(url)) {
  try {
    client = std::make_unique<httplib::Client>(baseUrl);
  } catch (const std::exception& error) {
    // httplib refuses some URLs (an unknown scheme) by throwing; every request then fails.
    spdlog::error("backend URL \"{}\" is not usable: {}", baseUrl, error.what());
    return;
  }
  const auto [connectSeconds, connectMicros] = SecondsAndMicros(options.connectTimeout);
  const auto [readSeconds, readMicros] = SecondsAndMicros(options.readTimeout);
  client->set_connection_timeout(connectSeconds, connectMicros);
  client->set_read_timeout(readSeconds, readMicros);
  client->set_write_timeout(readSeconds, readMicros);
  client->set_keep_alive(true);
  client->set_tcp_nodelay(true);
}

HttpTransport::~HttpTransport() = default;

template <typename T>
Result<T> HttpTransport::Post(const char* path, const std::string& ticket, const json& body) {
  if (!client || !client->is_valid()) {
    return Failure(ErrorCode::ServiceUnavailable,
                   fmt::format("The backend URL \"{}\" is not usable.", baseUrl));
  }
  httplib::Headers headers;
  if (!ticket.empty()) headers.emplace("Authorization", "Bearer " + ticket);
  const httplib::Result answer = client->Post(path, headers, body.dump(), "application/json");
  if (!answer) {
    return Failure(ErrorCode::ServiceUnavailable,
                   fmt::format("The backend at {} cannot be reached ({}).", baseUrl,
                               httplib::to_string(answer.error())));
  }
  const json reply = json::parse(answer->body, nullptr, false);
  if (reply.is_discarded()) {
    return Failure(
        ErrorCode::DownstreamServiceUnavailable,
        fmt::format("The backend answered {} with a body that is not JSON.", answer->status));
  }
  if (answer->status != 200) {
    if (std::optional<BackendFailure> failure = DecodeFailure(reply)) return *failure;
    return Failure(ErrorCode::DownstreamServiceUnavailable,
                   fmt::format("The backend answered {} without an error code.", answer->status));
  }
  Result<T> decoded = DecodeJson<T>(reply);
  if (!decoded.Ok()) {
    return Failure(ErrorCode::DownstreamServiceUnavailable,
                   fmt::format("The backend's answer is malformed: {}", decoded.Error().message));
  }
  return decoded;
}

Result<LoginResult> HttpTransport::LoginWithCustomId(const LoginRequest& request) {
  return Post<LoginResult>("/v1/login", "", ToJson(request));
}

Result<ServerTimeResult> HttpTransport::GetServerTime(const std::string& ticket) {
  return Post<ServerTimeResult>("/v1/time", ticket, json::object());
}

Result<UpdateStatisticsResult> HttpTransport::UpdatePlayerStatistics(
    const std::string& ticket, const UpdateStatisticsRequest& request) {
  return Post<UpdateStatisticsResult>("/v1/statistics/update", ticket, ToJson(request));
}

Result<LeaderboardResult> HttpTransport::GetLeaderboard(const std::string& ticket,
                                                        const LeaderboardRequest& request) {
  return Post<LeaderboardResult>("/v1/leaderboard", ticket, ToJson(request));
}

Result<LeaderboardResult> HttpTransport::GetLeaderboardAroundPlayer(
    const std::string& ticket, const LeaderboardAroundPlayerRequest& request) {
  return Post<LeaderboardResult>("/v1/leaderboard/around-player", ticket, ToJson(request));
}

Result<UpdateDisplayNameResult> HttpTransport::UpdateUserTitleDisplayName(
    const std::string& ticket, const UpdateDisplayNameRequest& request) {
  return Post<UpdateDisplayNameResult>("/v1/display-name", ticket, ToJson(request));
}

Result<ExecuteFunctionResult> HttpTransport::ExecuteFunction(
    const std::string& ticket, const ExecuteFunctionRequest& request) {
  return Post<ExecuteFunctionResult>("/v1/function", ticket, ToJson(request));
}

}  // namespace handhold
