// Reads the answer of the game's summary functions ("TotalPlayerCount" as decimal text,
// "PlayerPosition" and "PlayerScore" as JSON integers) into a PlayerLeaderboardData. Anything
// missing or out of shape is an error, never an exception: the request then fails like any other.
#pragma once

#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "online/client/player_leaderboard_data.h"

namespace handhold {

// The standing, or the reason the answer could not be read.
std::variant<PlayerLeaderboardData, std::string> ParseQuickLBDetails(const nlohmann::json& result);

}  // namespace handhold
