// PlayerLeaderboardData: a player's standing on one board, as the summary functions report it,
// and LeaderboardEntry, one row of a board's page.
#pragma once

#include "backend/protocol/messages.h"

namespace handhold {

struct PlayerLeaderboardData {
  int position = 0;    // 1-based rank; 0 without a score
  int score = 0;       // magnitude of the player's score
  int percentile = 0;  // 1..100, smaller is better; 0 without a score

  PlayerLeaderboardData() = default;
  PlayerLeaderboardData(int _position, int _score, int _percentile)
      : position(_position), score(_score), percentile(_percentile) {}
  bool operator==(const PlayerLeaderboardData&) const = default;
};

using backend::LeaderboardEntry;

}  // namespace handhold
