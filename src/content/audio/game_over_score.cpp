// Game over: a sad piano phrase in A minor over strings (i - VI - iv - V), then a quiet
// two-bar loop of broken chords that settles on i and VI, 70 bpm.
#include "content/audio/music_scores.h"

namespace handhold {

std::string_view GameOverScore() {
  return R"(
tempo 70
meter 4/4
instrument piano 0 volume 127 pan 60 reverb 70 gate 1
instrument strings 49 volume 100 pan 68 reverb 80 gate 1
instrument cello 42 volume 95 pan 44 reverb 70 gate 1

pattern phrase
  piano: v84 e5:3/2 d5:1/2 c5:1 a4 | c5:3/2 b4:1/2 a4:1 f4 | d4:1 f4 a4 g4 | v74 b4:2 g#4 |
  strings: v70 [a3 c4 e4]:4 | [a3 c4 f4] | [a3 d4 f4] | [g#3 b3 e4] |
  cello: v72 a2:4 | f2 | d2 | e2 |
end

pattern settle
  piano: v58 a3:1 e4 a4 e4 | v52 f3 c4 a4 c4 |
  strings: v54 [a3 c4 e4]:4 | [a3 c4 f4] |
  cello: v54 a2:4 | f2 |
end

play phrase settle*5
)";
}

}  // namespace handhold
