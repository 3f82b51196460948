/*
 * Translates one request line into a ReplayClaim and the resulting ReplayCheck into one answer
 * line. The request's shape, the replay's length and its base64 are checked in that order, and a
 * failure at any of them is answered without starting a simulation.
 */
#include "verifier/verifier_protocol.h"

#include <nlohmann/json.hpp>

#include "backend/protocol/base64.h"
#include "backend/protocol/messages.h"

namespace handhold {

namespace {

std::string Answer(const backend::ReplayCheck& check) {
  nlohmann::json out = {{"verdict", backend::ReplayVerdictName(check.verdict)},
                        {"message", check.message}};
  if (check.replayedScore) out["score"] = *check.replayedScore;
  if (!check.track.empty()) out["track"] = backend::EncodeBase64(check.track);
  // An indent of -1 keeps the JSON on one line, and newlines inside strings are escaped. Invalid
  // UTF-8 in a message is replaced, where the default handler would throw.
  return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

backend::ReplayCheck Refused(backend::ReplayVerdict verdict, std::string message) {
  backend::ReplayCheck check;
  check.verdict = verdict;
  check.message = std::move(message);
  return check;
}

}  // namespace

std::string AnswerRequestLine(std::string_view line, const ReplayCheckOptions& options) {
  // With exceptions turned off, bad JSON comes back as a discarded value.
  const nlohmann::json request = nlohmann::json::parse(line, nullptr, false);
  // Each contains() comes before its lookup because operator[] on a const object requires the key
  // to exist.
  if (request.is_discarded() || !request.is_object() || !request.contains("replay") ||
      !request["replay"].is_string() || !request.contains("mode") || !request["mode"].is_string() ||
      !request.contains("day") || !request["day"].is_number_integer() ||
      !request.contains("score") || !request["score"].is_number_integer()) {
    return Answer(Refused(backend::ReplayVerdict::Failed, "the request is not a verifier request"));
  }
  const std::string& text = request["replay"].get_ref<const std::string&>();
  // The length of the text is tested before decoding, so an oversized replay is never expanded
  // into bytes.
  if (text.size() > backend::Base64EncodedLength(backend::kMaxReplayBytes)) {
    return Answer(Refused(backend::ReplayVerdict::Oversized, "the replay is over 256 KiB"));
  }
  const std::optional<std::string> bytes = backend::DecodeBase64(text);
  if (!bytes) return Answer(Refused(backend::ReplayVerdict::Malformed, "the replay is not base64"));
  backend::ReplayClaim claim;
  claim.replay = *bytes;
  claim.mode = request["mode"].get<std::string>();
  claim.day = request["day"].get<int>();
  claim.score = request["score"].get<std::int32_t>();
  return Answer(CheckReplay(claim, options));
}

}  // namespace handhold
