// What an answer of handhold-backend over HTTP means, whichever client carried it (the desktop's
// cpp-httplib or the browser's fetch): 200 with the protocol's JSON is the answer; another status
// with an error body is that failure; anything else (no JSON, no error code, a malformed answer)
// is DownstreamServiceUnavailable, which logs the player out so the reconnect button appears.
#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>

#include "backend/protocol/json_codec.h"
#include "backend/protocol/result.h"

namespace handhold {

template <typename T>
backend::Result<T> ReadHttpAnswer(int status, const std::string& body) {
  using backend::ErrorCode;
  using backend::Failure;
  const backend::Result<backend::json> parsed = backend::ParseJsonBody(body);
  if (!parsed.Ok()) {
    return Failure(ErrorCode::DownstreamServiceUnavailable,
                   fmt::format("The backend answered {} with a body that is not JSON.", status));
  }
  const backend::json& reply = parsed.Value();
  if (status != 200) {
    if (std::optional<backend::BackendFailure> failure = backend::DecodeFailure(reply)) {
      return *failure;
    }
    return Failure(ErrorCode::DownstreamServiceUnavailable,
                   fmt::format("The backend answered {} without an error code.", status));
  }
  backend::Result<T> decoded = backend::DecodeJson<T>(reply);
  if (!decoded.Ok()) {
    return Failure(ErrorCode::DownstreamServiceUnavailable,
                   fmt::format("The backend's answer is malformed: {}", decoded.Error().message));
  }
  return decoded;
}

}  // namespace handhold
