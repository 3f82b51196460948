// Failure codes of the backend: the numbers the game's client sorts into "log out" and "carry on",
// plus the two display-name refusals that are ours alone. Also the stable names and HTTP statuses
// the JSON protocol sends with each code.
#pragma once

#include <string_view>

namespace handhold::backend {

enum class ErrorCode : int {
  Overloaded = 503,
  InvalidParams = 1000,
  AccountNotFound = 1001,
  AccountBanned = 1002,
  InvalidRequest = 1071,
  ServiceUnavailable = 1123,
  DownstreamServiceUnavailable = 1127,
  ConcurrentEditError = 1133,
  ClientRequestRateExceeded = 1199,
  DataUpdateRateExceeded = 1287,
  RequestsDisabledForTitle = 1295,
  AccountDeleted = 1322,
  ConcurrentRequestLimitExceeded = 1342,
  TitleDeleted = 1347,
  DisplayNameNotAvailable = 2001,
  InvalidDisplayName = 2002,
};

// A missing, unknown or expired session ticket is answered with this code: it is one the client
// treats as a log-out, so the player gets the reconnect button instead of a stuck screen.
inline constexpr ErrorCode kBadTicketCode = ErrorCode::AccountNotFound;

// Stable English name of a code ("InvalidParams"), "Unknown" for numbers we never send.
std::string_view ErrorCodeName(int code);

// HTTP status the server answers with for a code (400, 401, 403, 409, 429, 500 or 503).
int HttpStatusForCode(int code);

}  // namespace handhold::backend
