// Reads our score text into a Score. The form, one statement per line (a '#' at the start of a
// line or after a blank starts a comment):
//
//   tempo 100                               beats per minute
//   meter 4/4                               enables '|' bar checks
//   instrument lead 73 volume 90 pan 40     name, General MIDI program 0..127 (or "drums"), and
//                                           optional volume, pan, reverb (0..127) and gate (0..1)
//   pattern verse                           a block of parallel tracks, closed by "end"
//     lead: v80 e5:1 d5:1/2 c5 e5:2 | [c4 e4 g4]:2 r:2 |
//     drums: kick:1 hat snare hat |
//   end
//   play intro verse*2 chorus               the order of patterns; the file loops after the last
//
// Inside a track line: a pitch ("c4" is middle C, "f#3", "bb2", "n60") or drum name ("kick",
// "snare", "hat", "openhat", "crash", "ride", "tom1".."tom3", "shaker", ...), a chord in square
// brackets, or "r" for a rest, each optionally followed by ":" and a duration in beats ("1",
// "0.5", "3/2"); a note without one keeps the previous duration. "v" and a number sets the
// velocity of the notes after it; "(...)*4" repeats the words inside four times. Durations and
// velocities carry on across lines of the same track in a pattern. All tracks of a pattern must
// last equally long; a track a pattern leaves out rests through it. Errors name their line and
// parsing goes on to report the rest.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/score.h"

namespace engine {

struct ScoreError {
  int line = 0;  // 1-based
  std::string message;
};

struct ScoreParseResult {
  Score score;
  std::vector<ScoreError> errors;

  bool Ok() const { return errors.empty(); }
};

// "line 12: unknown note 'h4'"
std::string FormatScoreError(const ScoreError& error);

ScoreParseResult ParseScore(std::string_view text);

}  // namespace engine
