// The verifier's side of its conversation with the server (backend/verify/verifier_pool.h): one
// line of JSON in per replay, {"mode", "day", "score", "replay" (base64)}, one line out,
// {"verdict", "score" (when the replay ended with one), "message", "track" (base64, when
// verified)}. Lines, so a broken message can never leave the two out of step.
#pragma once

#include <string>
#include <string_view>

#include "verifier/replay_check.h"

namespace handhold {

// The answer line (without its newline) to one request line.
std::string AnswerRequestLine(std::string_view line, const ReplayCheckOptions& options);

}  // namespace handhold
