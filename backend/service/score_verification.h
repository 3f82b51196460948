// ScoreVerification: the check a verifying board makes before it ranks a score: the update holds
// one score with its replay, and the replay, re-run, is of that board's mode and day and ends with
// that score. Each way it can fail has its own code (error_code.h), so the game can say which.
#pragma once

#include <optional>
#include <string>

#include "backend/protocol/messages.h"
#include "backend/protocol/result.h"
#include "backend/service/replay_verifier.h"

namespace handhold::backend {

// Nothing when the score may be stored; `track` then holds the replayed climber's path.
std::optional<BackendFailure> VerifyScore(ReplayVerifier& verifier,
                                          const UpdateStatisticsRequest& request, int day,
                                          std::string& track);

}  // namespace handhold::backend
