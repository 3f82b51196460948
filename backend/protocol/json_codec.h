// JSON form of every request and answer of the backend protocol, shared by the HTTP server and the
// HTTP client transport so both ends agree by construction. Decoding never throws: a body of the
// wrong shape becomes InvalidRequest, a number out of range InvalidParams.
#pragma once

#include <nlohmann/json.hpp>

#include "backend/protocol/messages.h"
#include "backend/protocol/result.h"

namespace handhold::backend {

using nlohmann::json;

json ToJson(const LoginRequest& request);
json ToJson(const LoginResult& result);
json ToJson(const ServerTimeRequest& request);
json ToJson(const ServerTimeResult& result);
json ToJson(const UpdateStatisticsRequest& request);
json ToJson(const UpdateStatisticsResult& result);
json ToJson(const LeaderboardRequest& request);
json ToJson(const LeaderboardAroundPlayerRequest& request);
json ToJson(const LeaderboardResult& result);
json ToJson(const UpdateDisplayNameRequest& request);
json ToJson(const UpdateDisplayNameResult& result);
json ToJson(const ExecuteFunctionRequest& request);
json ToJson(const ExecuteFunctionResult& result);
json ToJson(const BackendFailure& failure);  // {"error": {"code", "name", "message"}}

// Decoders by target type: DecodeJson<LoginRequest>(body).
template <typename T>
Result<T> DecodeJson(const json& body);

// Reads an error body; nullopt when the body is not one.
std::optional<BackendFailure> DecodeFailure(const json& body);

}  // namespace handhold::backend
