// JSON form of every request and answer of the backend protocol, shared by the HTTP server and the
// HTTP client transport so both ends agree by construction. Decoding never throws: a body of the
// wrong shape becomes InvalidRequest, a number out of range InvalidParams.
#pragma once

#include <string_view>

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
json ToJson(const GhostRequest& request);
json ToJson(const GhostResult& result);
json ToJson(const BackendFailure& failure);  // {"error": {"code", "name", "message"}}

// Deepest nesting of arrays and objects a body may have; the protocol needs three levels.
inline constexpr int kMaxJsonDepth = 32;

// Parses a body from outside: text that is not JSON, or nests deeper than kMaxJsonDepth, is
// InvalidRequest. The depth is checked while parsing, before any tree is built, so no body can
// exhaust the stack of a later copy or walk.
Result<json> ParseJsonBody(std::string_view text);

// Decoders by target type: DecodeJson<LoginRequest>(body).
template <typename T>
Result<T> DecodeJson(const json& body);

// Reads an error body; nullopt when the body is not one.
std::optional<BackendFailure> DecodeFailure(const json& body);

}  // namespace handhold::backend
