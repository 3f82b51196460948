// Failure codes of the backend: the numbers the game's client sorts into "log out" and "carry on",
// plus the two display-name refusals and the replay checks that are ours alone. Also the stable
// names and HTTP statuses the JSON protocol sends with each code.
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
  // A score's replay was refused (each reason its own code, so the player is told which) or could
  // not be checked now.
  ReplayMalformed = 2101,
  ReplayTooLarge = 2102,
  ReplayOfAnotherSimulation = 2103,
  ReplayOfAnotherDay = 2104,
  ReplayOfAnotherMode = 2105,
  ScoreNotReplayed = 2106,
  VerifierBusy = 2107,
  VerificationFailed = 2108,
};

// A missing, unknown or expired session ticket is answered with this code: it is one the client
// treats as a log-out, so the player gets the reconnect button instead of a stuck screen.
inline constexpr ErrorCode kBadTicketCode = ErrorCode::AccountNotFound;

// Stable English name of a code ("InvalidParams"), "Unknown" for numbers we never send.
std::string_view ErrorCodeName(int code);

// HTTP status the server answers with for a code (400, 401, 403, 409, 413, 422, 429, 500 or 503).
int HttpStatusForCode(int code);

}  // namespace handhold::backend
