// The game's five music tracks as score text (engine/audio/score_parser.h describes the form).
// Names are the music player's clip fields: title, tute, gameOver, regularClimb, dramaticClimb.
#pragma once

#include <span>
#include <string_view>

namespace handhold {

struct MusicScore {
  const char* name;
  std::string_view text;
};

std::string_view TitleScore();          // calm, mid-tempo, acoustic
std::string_view TuteScore();           // light and friendly
std::string_view RegularClimbScore();   // the timed climb: steady, about 100 bpm, driving
std::string_view DramaticClimbScore();  // the endless climb: about 130 bpm, rising tension
std::string_view GameOverScore();       // a short sad phrase settling into a quiet loop

// All five, in the order above.
std::span<const MusicScore> MusicScores();

}  // namespace handhold
