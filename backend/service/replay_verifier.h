// ReplayVerifier: what the service asks of whoever re-runs a climb before its score is ranked.
// The service knows nothing of the game: it hands over the replay's bytes with the claim (the
// mode its board belongs to, the board's day, the score) and reads back a verdict. The server
// answers it with a pool of verifier processes (backend/verify); a service without one ranks
// scores as they are sent, which is what the game's own embedded board does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace handhold::backend {

struct ReplayClaim {
  std::string_view replay;
  std::string mode;  // the game's mode name ("Infinite", "FixedHeight")
  int day = 0;       // the board's day: days since 1970, UTC
  std::int32_t score = 0;
};

enum class ReplayVerdict {
  Verified,           // the replayed run ended with the claimed score
  NotReached,         // it ended with another score, or did not end
  AnotherDay,         // the replay's run is of another day
  AnotherMode,        // or of another mode
  AnotherSimulation,  // recorded by a build that simulates differently
  Malformed,          // not a replay of one scene's runs, or damaged
  Oversized,          // over the replay's bounds
  Busy,               // every verifier is busy and the queue is full: try again later
  Failed,             // the verifier broke down (crashed, hung); nothing is known of the replay
};

struct ReplayCheck {
  ReplayVerdict verdict = ReplayVerdict::Failed;
  std::optional<std::int32_t> replayedScore;  // the score the replay reached, when it ended
  std::string message;                        // for logs and the refusal's text
  // The climber's path in the replayed run (the verifier's own format), for the day's ghost.
  std::string track;
};

std::string_view ReplayVerdictName(ReplayVerdict verdict);
std::optional<ReplayVerdict> ReplayVerdictNamed(std::string_view name);

class ReplayVerifier {
 public:
  virtual ~ReplayVerifier() = default;
  // Blocks until the verdict is in; thread-safe.
  virtual ReplayCheck Check(const ReplayClaim& claim) = 0;
};

}  // namespace handhold::backend
