/*
 * Maps failure numbers to the name and the HTTP status that go out with them. Both functions take
 * a plain int, switch over ErrorCode and fall through to a fixed answer for numbers the enum
 * lacks. A new enumerator needs a case in both switches.
 */
#include "backend/protocol/error_code.h"

namespace handhold::backend {

// The returned view points at a string literal, so it stays valid for the whole run.
std::string_view ErrorCodeName(int code) {
  // ErrorCode has int as its fixed underlying type, so casting an unlisted number is well defined
  // and simply matches no case. Without a default label, compilers that check switches over enums
  // can warn about a forgotten enumerator.
  switch (static_cast<ErrorCode>(code)) {
    case ErrorCode::Overloaded:
      return "Overloaded";
    case ErrorCode::InvalidParams:
      return "InvalidParams";
    case ErrorCode::AccountNotFound:
      return "AccountNotFound";
    case ErrorCode::AccountBanned:
      return "AccountBanned";
    case ErrorCode::InvalidRequest:
      return "InvalidRequest";
    case ErrorCode::ServiceUnavailable:
      return "ServiceUnavailable";
    case ErrorCode::DownstreamServiceUnavailable:
      return "DownstreamServiceUnavailable";
    case ErrorCode::ConcurrentEditError:
      return "ConcurrentEditError";
    case ErrorCode::ClientRequestRateExceeded:
      return "ClientRequestRateExceeded";
    case ErrorCode::DataUpdateRateExceeded:
      return "DataUpdateRateExceeded";
    case ErrorCode::RequestsDisabledForTitle:
      return "RequestsDisabledForTitle";
    case ErrorCode::AccountDeleted:
      return "AccountDeleted";
    case ErrorCode::ConcurrentRequestLimitExceeded:
      return "ConcurrentRequestLimitExceeded";
    case ErrorCode::TitleDeleted:
      return "TitleDeleted";
    case ErrorCode::DisplayNameNotAvailable:
      return "DisplayNameNotAvailable";
    case ErrorCode::InvalidDisplayName:
      return "InvalidDisplayName";
    case ErrorCode::ReplayMalformed:
      return "ReplayMalformed";
    case ErrorCode::ReplayTooLarge:
      return "ReplayTooLarge";
    case ErrorCode::ReplayOfAnotherSimulation:
      return "ReplayOfAnotherSimulation";
    case ErrorCode::ReplayOfAnotherDay:
      return "ReplayOfAnotherDay";
    case ErrorCode::ReplayOfAnotherMode:
      return "ReplayOfAnotherMode";
    case ErrorCode::ScoreNotReplayed:
      return "ScoreNotReplayed";
    case ErrorCode::VerifierBusy:
      return "VerifierBusy";
    case ErrorCode::VerificationFailed:
      return "VerificationFailed";
  }
  return "Unknown";
}

int HttpStatusForCode(int code) {
  switch (static_cast<ErrorCode>(code)) {
    case ErrorCode::InvalidParams:
    case ErrorCode::InvalidRequest:
    case ErrorCode::InvalidDisplayName:
    case ErrorCode::ReplayMalformed:
    case ErrorCode::ReplayOfAnotherMode:
      return 400;
    case ErrorCode::ReplayTooLarge:
      return 413;
    case ErrorCode::ScoreNotReplayed:
      return 422;
    // kBadTicketCode is this same code, so a bad session ticket is answered with 401 as well.
    case ErrorCode::AccountNotFound:
      return 401;
    case ErrorCode::AccountBanned:
    case ErrorCode::AccountDeleted:
    case ErrorCode::RequestsDisabledForTitle:
    case ErrorCode::TitleDeleted:
      return 403;
    case ErrorCode::ConcurrentEditError:
    case ErrorCode::DisplayNameNotAvailable:
    case ErrorCode::ReplayOfAnotherSimulation:
    case ErrorCode::ReplayOfAnotherDay:
      return 409;
    case ErrorCode::ClientRequestRateExceeded:
    case ErrorCode::DataUpdateRateExceeded:
    case ErrorCode::ConcurrentRequestLimitExceeded:
      return 429;
    case ErrorCode::Overloaded:
    case ErrorCode::ServiceUnavailable:
    case ErrorCode::DownstreamServiceUnavailable:
    // A busy verifier counts as a passing condition, like overload, while VerificationFailed below
    // is a server error.
    case ErrorCode::VerifierBusy:
      return 503;
    case ErrorCode::VerificationFailed:
      return 500;
  }
  // Reached for numbers outside the enum: 9999 is named "Unknown" and sent as 500.
  return 500;
}

}  // namespace handhold::backend
