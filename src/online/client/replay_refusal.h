// ReplayRefusal: what the player is told when the board replayed a climb and refused its score,
// or could not check it now, one message for each of the backend's replay codes.
#pragma once

#include <optional>
#include <string>

namespace handhold {

struct ReplayRefusal {
  std::string heading;
  std::string body;
};

// The message for a replay code (2101 to 2108); empty for every other code.
std::optional<ReplayRefusal> ReplayRefusalOf(int errorCode);

}  // namespace handhold
