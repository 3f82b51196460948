/*
 * Decides whether one claimed score may be stored, by having its climb re-run. VerifyScore first
 * tests the request itself, so the verifier, whose Check blocks, is asked only about a single
 * score with a replay within the size bound and a known statistic. It then compares the score the
 * re-run reached with the claim and hands over the track on success. Every other verdict goes
 * through FailureOf, which chooses the error code and the text.
 */
#include "backend/service/score_verification.h"

#include <fmt/format.h>

#include "backend/service/statistic_rules.h"

namespace handhold::backend {

namespace {

// The verifier's message, when there is one, goes in brackets before the full stop: "bad header"
// gives "The replay cannot be read (bad header).", and an empty message leaves no empty brackets.
BackendFailure FailureOf(const ReplayCheck& check, const StatisticUpdate& claim) {
  const std::string why = check.message.empty() ? "" : fmt::format(" ({})", check.message);
  switch (check.verdict) {
    case ReplayVerdict::NotReached:
      // When the re-run gave a score, both numbers are told: a claim of 500 that ended at 480
      // reads "The replayed climb scored 480, not 500."
      return Failure(ErrorCode::ScoreNotReplayed,
                     check.replayedScore
                         ? fmt::format("The replayed climb scored {}, not {}.",
                                       *check.replayedScore, claim.value)
                         : fmt::format("The replayed climb never scored {}{}.", claim.value, why));
    case ReplayVerdict::AnotherDay:
      return Failure(ErrorCode::ReplayOfAnotherDay,
                     "The replay's climb is not of this board's day" + why + ".");
    case ReplayVerdict::AnotherMode:
      return Failure(
          ErrorCode::ReplayOfAnotherMode,
          fmt::format("The replay's climb is not of {}'s mode{}.", claim.statisticName, why));
    case ReplayVerdict::AnotherSimulation:
      return Failure(ErrorCode::ReplayOfAnotherSimulation,
                     "The replay was recorded by another version of the game" + why + ".");
    case ReplayVerdict::Malformed:
      return Failure(ErrorCode::ReplayMalformed, "The replay cannot be read" + why + ".");
    case ReplayVerdict::Oversized:
      return Failure(ErrorCode::ReplayTooLarge, "The replay is over its bounds" + why + ".");
    case ReplayVerdict::Busy:
      return Failure(ErrorCode::VerifierBusy,
                     "Every replay checker is busy; send the score again later.");
    // VerifyScore returns before it would come here with Verified. Both cases leave the switch for
    // the general failure below, so nothing that reaches this function can pass as a success.
    case ReplayVerdict::Failed:
    case ReplayVerdict::Verified:
      break;
  }
  return Failure(ErrorCode::VerificationFailed,
                 "The replay could not be checked" + why + "; send the score again later.");
}

}  // namespace

std::optional<BackendFailure> VerifyScore(ReplayVerifier& verifier,
                                          const UpdateStatisticsRequest& request, int day,
                                          std::string& track) {
  // A verdict and a track describe one climb, so two scores could not share a replay. An empty
  // list is refused too, which is what makes front() valid further down.
  if (request.statistics.size() != 1) {
    return Failure(ErrorCode::InvalidParams, "Send one score per update, with its replay.");
  }
  if (request.replay.empty()) {
    return Failure(ErrorCode::ReplayMalformed, "The score carries no replay of its climb.");
  }
  if (request.replay.size() > kMaxReplayBytes) {
    return Failure(ErrorCode::ReplayTooLarge,
                   fmt::format("A replay may take {} bytes at most.", kMaxReplayBytes));
  }
  const StatisticUpdate& claim = request.statistics.front();
  const std::optional<Statistic> statistic = StatisticFromName(claim.statisticName);
  if (!statistic) {
    return Failure(ErrorCode::InvalidParams,
                   fmt::format("There is no statistic \"{}\".", claim.statisticName));
  }
  // The claim only views the replay's bytes, which stay with the request; that works because Check
  // does not return before its verdict is in.
  ReplayCheck check =
      verifier.Check({request.replay, std::string(GameModeOf(*statistic)), day, claim.value});
  // A verdict of "verified" for another score would be a verifier's fault; the score decides.
  if (check.verdict == ReplayVerdict::Verified && check.replayedScore != claim.value) {
    // An absent replayedScore also compares unequal to the claim, so a Verified verdict without a
    // score is refused as well.
    check.verdict = ReplayVerdict::NotReached;
  }
  if (check.verdict != ReplayVerdict::Verified) return FailureOf(check, claim);
  // Moved out only here, so a refused score leaves the caller's string as it was.
  track = std::move(check.track);
  return std::nullopt;
}

}  // namespace handhold::backend
