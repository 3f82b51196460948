/*
 * Turns a replay code into the heading and text shown to the player. The result also steers
 * OnStatisticsFailed: a code with a message is shown and leaves the player logged in, while an
 * empty result sends the error to the shared failure handling.
 */
#include "online/client/replay_refusal.h"

#include "backend/protocol/error_code.h"

namespace handhold {

std::optional<ReplayRefusal> ReplayRefusalOf(int errorCode) {
  using backend::ErrorCode;
  switch (static_cast<ErrorCode>(errorCode)) {
    case ErrorCode::ScoreNotReplayed:
      return ReplayRefusal{"SCORE NOT VERIFIED",
                           "The server replayed your climb and it did not reach this score, so "
                           "the score was not added to the leaderboard."};
    case ErrorCode::ReplayOfAnotherDay:
      return ReplayRefusal{"DAY CHANGED!",
                           "This climb was on another day's mountain, so it cannot go on today's "
                           "leaderboard."};
    case ErrorCode::ReplayOfAnotherMode:
      return ReplayRefusal{"WRONG LEADERBOARD",
                           "This climb was made in another mode, so it cannot go on this "
                           "leaderboard."};
    case ErrorCode::ReplayOfAnotherSimulation:
      return ReplayRefusal{"UPDATE NEEDED",
                           "The leaderboard checks climbs with another version of the game. "
                           "Update Handhold so your scores can be added."};
    case ErrorCode::ReplayMalformed:
      return ReplayRefusal{"SCORE NOT VERIFIED",
                           "The record of your climb could not be read by the server, so the "
                           "score was not added to the leaderboard."};
    case ErrorCode::ReplayTooLarge:
      return ReplayRefusal{"CLIMB TOO LONG",
                           "The record of your climb is longer than the server checks, so the "
                           "score was not added to the leaderboard."};
    // Reached for a busy server only once the sends are used up or the login has changed; before
    // that OnStatisticsFailed tries again without a message.
    case ErrorCode::VerifierBusy:
      return ReplayRefusal{"SERVER BUSY",
                           "The server is checking many climbs right now and could not check "
                           "yours. Your score was not added; please try again later."};
    // Unlike ScoreNotReplayed, this says nothing against the climb: the check itself could not be
    // made.
    case ErrorCode::VerificationFailed:
      return ReplayRefusal{"SCORE NOT CHECKED",
                           "The server could not check your climb right now, so the score was "
                           "not added. Please try again later."};
    // Must stay empty for other codes: a message here would keep a network or login error from
    // reaching Failed.
    default:
      return std::nullopt;
  }
}

}  // namespace handhold
