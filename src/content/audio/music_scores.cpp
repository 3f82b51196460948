/*
 * Pairs each track name with its score text in one table, built on the first call and kept, so the
 * returned span stays valid.
 */
#include "content/audio/music_scores.h"

#include <array>

namespace handhold {

std::span<const MusicScore> MusicScores() {
  static const std::array<MusicScore, 5> kScores{{
      {"title", TitleScore()},
      {"tute", TuteScore()},
      {"regularClimb", RegularClimbScore()},
      {"dramaticClimb", DramaticClimbScore()},
      {"gameOver", GameOverScore()},
  }};
  return kScores;
}

}  // namespace handhold
